#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace platform {

class Canvas;

/// Keeps a world's canvases laid out: after input (so pointer routing sees this frame's
/// rectangles) and before drawing (so the drawing sees the frame's changes).
class CanvasUpdater final : public WorldSystem {
public:
    static constexpr int kOrder = -950;
    int order() const override { return kOrder; }
    void BeginFrame() override { UpdateAll(); }
    void Render() override { UpdateAll(); }

    void Register(Canvas& canvas);
    /// Enabled root canvases of active objects, in the order they were first enabled.
    std::vector<Canvas*> canvases() const;
    void UpdateAll();

private:
    std::vector<Ref<Canvas>> canvases_;
    // LayoutChanges::count() and EngineObject::FreedCount() as the last pass left them.
    uint64_t changesSeen_ = 0, freedSeen_ = 0;
};

}  // namespace platform
