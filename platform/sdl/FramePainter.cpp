/*
 * Paints one frame by handing sorted cameras and canvases to the static painters, which share one
 * drawing context and its batch. The context opens before the first camera and closes after the
 * last canvas, so a painter called outside that span would miss the frame's size and clear.
 */
#include "platform/sdl/FramePainter.h"

#include <algorithm>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/ParticlePainter.h"
#include "platform/sdl/UIPainter.h"
#include "platform/sdl/WorldPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/TextBase.h"

namespace platform {

FramePainter::FramePainter(SDL_Renderer* renderer) : FramePainter(renderer, nullptr) {}

FramePainter::FramePainter(OffscreenTarget& target) : FramePainter(target.renderer(), target.surface()) {}

// fonts_ is declared before ctx_, so the context receives a library already built and is destroyed
// before it.
FramePainter::FramePainter(SDL_Renderer* renderer, SDL_Surface* pixels) : ctx_(renderer, fonts_, pixels) {
    if (fonts_.ok())
        TextBase::SetMeasure([this](std::string_view text, float size) { return fonts_.Measure(text, size); });
}

// The measuring callback holds this, so it is withdrawn while fonts_ still exists.
FramePainter::~FramePainter() {
    if (fonts_.ok()) TextBase::SetMeasure({});
}

void FramePainter::Draw(int width, int height) {
    World& world = World::Get();
    ctx_.time = world.realTime();

    auto cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    Color bg = cameras.empty() ? Color::black() : cameras.front()->backgroundColor();
    // Rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    ctx_.Begin(width, height, {byte(bg.r), byte(bg.g), byte(bg.b), 255});  // the screen is opaque
    for (const Camera* c : cameras) {
        WorldPainter::Draw(ctx_, *c);
        ParticlePainter::DrawWorld(ctx_, *c);
    }

    if (auto* updater = world.findSystem<CanvasUpdater>()) {
        auto canvases = updater->canvases();
        auto overlay = [](const Canvas* c) { return c->eventCamera() == nullptr; };
        // A camera canvas of order 50 still lies below an overlay of order 0.
        std::stable_sort(canvases.begin(), canvases.end(), [&](const Canvas* a, const Canvas* b) {
            if (overlay(a) != overlay(b)) return !overlay(a);
            return a->sortingOrder() < b->sortingOrder();
        });
        for (Canvas* c : canvases) UIPainter::Draw(ctx_, *c);
    }
    // Sends the last batch; without it the final shapes would be lost.
    ctx_.End();
}

}  // namespace platform
