#pragma once
#include <string>
#include <vector>

#include "platform/sdl/PaintSurface.h"

namespace platform::testing {

/// A paint surface that draws nothing and keeps the sprites asked of it, so art tests compare
/// which picture landed where rather than pixels.
class PaintRecorder : public PaintSurface {
public:
    struct Drawn {
        std::string name;
        Color body, accent;
        Vec2 restSize;
        Vec2 corners[4];
        float alpha = 1;
        /// The screen direction the picture's top edge faces (engine screen: y up), as a unit step.
        Vec2 Up() const { return (corners[1] - corners[0]).normalized(); }
        Vec2 Center() const { return (corners[0] + corners[2]) * 0.5f; }
    };

    PaintRecorder(int width, int height) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Polygon(std::span<const Vec2>, Color, const Texture*, std::span<const Vec2>) override { ++shapes; }
    void Outline(std::span<const Vec2>, float, Color) override {}
    Texture Text(const std::string&, int, int, FontLibrary::Align, bool, bool) override { return {}; }
    Texture Image(const std::string&) override { return {}; }
    bool DrawSprite(const Sprite& s, const Vec2 (&c)[4], float alpha) override {
        sprites.push_back({std::string(s.name), s.body, s.accent, s.restSize, {c[0], c[1], c[2], c[3]}, alpha});
        return true;
    }

    /// The sprites of that name, in drawing order.
    std::vector<Drawn> Named(const std::string& name) const {
        std::vector<Drawn> out;
        for (const Drawn& d : sprites)
            if (d.name == name) out.push_back(d);
        return out;
    }

    std::vector<Drawn> sprites;
    int shapes = 0;  // polygons of shapes drawn without art

private:
    int width_, height_;
};

}  // namespace platform::testing
