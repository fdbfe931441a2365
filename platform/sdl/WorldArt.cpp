#include "platform/sdl/WorldArt.h"

#include <array>

namespace platform {
namespace {

// A rail's box is 0.9 of its cell; track runs to the cell's edges to meet its neighbours.
constexpr float kTrackOverRail = 1.0f / 0.9f;

int TurnClockwise(int mask, int turns) {
    for (int i = 0; i < turns; ++i) mask = ((mask << 1) | (mask >> 3)) & 15;
    return mask;
}

struct Entry {
    std::string_view art;
    WorldArt::Look look;
};

// Sizes against the face of the shape each is laid on (the game's parts: a locomotive on a
// 0.8 × 0.9 cell box, a passenger on a half small cell, a gate on a 0.9 × 0.3 bar).
constexpr std::array kLooks{
    Entry{"locomotive", {"locomotive", false, 1.2f, 1.15f}},
    Entry{"carriage", {"carriage", false, 1.25f, 1.2f}},
    Entry{"roof", {"roof", false, 1.15f, 1.12f}},
    Entry{"seat", {"seat", false, 1.2f, 1.2f}},
    Entry{"figure", {"figure", true, 1.95f, 2.4f}},
    Entry{"figure-hidden", {"figure-hidden", true, 1.95f, 2.4f}},
    Entry{"crate", {"crate", true, 1.2f, 1.2f}},
    Entry{"ice", {"ice", false, 1.05f, 1.05f}},
    Entry{"gate", {"gate", false, 1.0f / 0.9f, 1.0f / 0.3f}},
    Entry{"portal", {"portal", false, 1.05f, 1.05f}},
    Entry{"portal-train", {"portal-train", false, 1.04f, 1.04f}},
    Entry{"portal-train-frame", {"portal-train-frame", false, 1.04f, 1.04f}},
    Entry{"arrow", {"arrow", false, 2.2f, 2.2f}},
    Entry{"checkpoint", {"checkpoint", false, 1.2f, 1.2f}},
};

}  // namespace

WorldArt::Look WorldArt::TrackPiece(int mask) {
    // Each piece as drawn (turns 0) and its mask.
    static constexpr std::array<std::pair<std::string_view, int>, 6> kPieces{{{"track-single", 0},
                                                                            {"track-end", 1},
                                                                            {"track-straight", 1 | 4},
                                                                            {"track-bend", 1 | 2},
                                                                            {"track-fork", 1 | 2 | 4},
                                                                            {"track-cross", 15}}};
    mask &= 15;
    for (const auto& [sprite, drawn] : kPieces)
        for (int turns = 0; turns < 4; ++turns)
            if (TurnClockwise(drawn, turns) == mask) return {sprite, false, kTrackOverRail, kTrackOverRail, turns};
    return {"track-single", false, kTrackOverRail, kTrackOverRail, 0};  // not reached: every mask has a piece
}

std::vector<std::string_view> WorldArt::Names() {
    std::vector<std::string_view> names;
    for (const Entry& e : kLooks) names.push_back(e.art);
    return names;
}

std::optional<WorldArt::Look> WorldArt::Find(const Renderer::Art& art) {
    if (art.name.empty()) return std::nullopt;
    if (art.name == "track") return TrackPiece(art.variant);
    for (const Entry& e : kLooks)
        if (e.art == art.name) return e.look;
    return std::nullopt;
}

}  // namespace platform
