#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"

namespace platform {

/// A surface look: an asset shared by pointer and compared by identity. The game only swaps
/// materials on renderers; the presentation layer reads the colour (and texture) to draw.
class Material {
public:
    static std::shared_ptr<Material> Create(std::string name, Color color = Color::white(), std::string texture = {});

    Material(std::string name, Color color, std::string texture = {});

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    /// Image under the assets folder, loaded by the presentation layer; empty for a plain colour.
    const std::string& texture() const { return texture_; }
    void setTexture(std::string path) { texture_ = std::move(path); }

private:
    std::string name_;
    Color color_;
    std::string texture_;
};

}  // namespace platform
