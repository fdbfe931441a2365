#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Shape.h"

namespace platform {

/// Base of the things that are drawn: a list of shared materials and a shape. Headless, it only
/// keeps what the presentation layer draws from; the game swaps materials and asks for bounds.
class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    /// A copy of the list: changing it changes nothing until it is assigned back.
    MaterialList sharedMaterials() const { return materials_; }
    void setSharedMaterials(MaterialList materials) { materials_ = std::move(materials); }
    size_t materialCount() const { return materials_.size(); }
    /// The first material, or null. Never copied: materials are shared assets.
    std::shared_ptr<Material> material() const { return materials_.empty() ? nullptr : materials_[0]; }
    /// Replaces the first material (adding it to an empty list); the others stay.
    void setMaterial(std::shared_ptr<Material> m);
    std::shared_ptr<Material> sharedMaterial() const { return material(); }
    void setSharedMaterial(std::shared_ptr<Material> m) { setMaterial(std::move(m)); }

    const Shape& shape() const { return shape_; }
    void setShape(const Shape& shape) { shape_ = shape; }
    /// What is drawn: the first material's colour, or the shape's when there is no material.
    Color color() const;

    /// The local box of what is drawn: the shape's, unless set.
    Bounds localBounds() const { return localBounds_ ? *localBounds_ : shape_.localBounds(); }
    void setLocalBounds(const Bounds& b) { localBounds_ = b; }
    /// The axis-aligned world box around the transformed local box (inactive objects too).
    Bounds bounds() const;

    /// Draw order among renderers, for the presentation layer (lower first).
    int sortingOrder = 0;

    /// The drawing the presentation layer shows in place of the shape: a picture by name ("track",
    /// "locomotive") and a number it reads (a track piece's rail neighbours, a carriage's seats).
    /// An empty name, or one the presentation does not know, draws the shape.
    struct Art {
        std::string name;
        int variant = 0;
        bool operator==(const Art&) const = default;
    };
    const Art& art() const { return art_; }
    void setArt(std::string name, int variant = 0) { art_ = {std::move(name), variant}; }

private:
    Art art_;
    MaterialList materials_;
    Shape shape_;
    std::optional<Bounds> localBounds_;
};

}  // namespace platform
