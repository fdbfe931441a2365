#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

/// How the world painter shows a renderer's art: which picture of the art library, laid on the
/// top face of the renderer's shape (turning with the object) or standing upright on the screen
/// over it, and how large against that face.
///
/// A track piece is chosen from its rail neighbours, a 4-bit mask in the rail's own axes: 1 ahead
/// (+z), 2 right (+x), 4 behind (-z), 8 left (-x). Each piece is drawn once with its rails leaving
/// by the top (and for a bend the right) and turned by quarter turns onto the mask.
class WorldArt {
public:
    struct Look {
        std::string_view sprite;
        /// Stands upright on the screen (a figure, a crate) rather than lying on the face.
        bool upright = false;
        /// The picture's size as multiples of the face's width (local x) and depth (local z).
        float width = 1, depth = 1;
        /// Quarter turns clockwise, seen from above with +z up.
        int turns = 0;
        bool operator==(const Look&) const = default;
    };

    /// The look of a renderer's art; none for art this painter does not draw.
    static std::optional<Look> Find(const Renderer::Art& art);
    /// The track piece for a mask of rail neighbours.
    static Look TrackPiece(int mask);
    /// The art names Find knows besides "track".
    static std::vector<std::string_view> Names();
};

}  // namespace platform
