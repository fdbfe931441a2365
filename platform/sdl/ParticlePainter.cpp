/*
 * Draws each living particle as an upright square around its projected centre: a tinted sprite or,
 * when the surface has no such picture, a plain quad. DrawWorld and DrawUI pick the systems and
 * supply the mapping from world points to screen pixels; DrawSystem does the drawing for both.
 * Nothing is kept between calls.
 */
#include "platform/sdl/ParticlePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdl/PaintSurface.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"

namespace platform {
namespace {

constexpr std::string_view kSpark = "particle";

/// World point → engine screen pixels; false when it is behind the camera.
using ToScreen = std::function<bool(Vec3 world, Vec2& screen)>;

void DrawSystem(PaintSurface& surface, const ParticleSystem& system, const ToScreen& toScreen, float alpha) {
    const Transform& t = system.transform();
    // Pixels per local unit at the system's origin, along its right.
    Vec2 o, r;
    // One scale serves the whole system, so particles at different depths are not scaled apart. If
    // either point is refused, the whole system is skipped.
    if (!toScreen(t.TransformPoint(Vec3::zero()), o) || !toScreen(t.TransformPoint(Vec3::right()), r)) return;
    const float perUnit = Vec2::Distance(o, r);
    // One size of the picture per system: the largest a particle is born at, in whole pixels.
    const float rest = std::max(1.0f, std::round(system.startSize * perUnit));
    PaintSurface::Sprite sprite{kSpark, system.startColor, system.startColor, Vec2(rest, rest)};
    for (const ParticleSystem::Particle& p : system.particles()) {
        Vec2 c;
        if (!toScreen(t.TransformPoint(p.position), c)) continue;
        // Half the side: a size of 0.5 at 40 pixels per unit gives 10, a 20-pixel square. Squares
        // under half a pixel wide are skipped.
        const float h = p.sizeNow() * perUnit * 0.5f;
        if (h < 0.25f) continue;
        const Vec2 quad[4] = {{c.x - h, c.y - h}, {c.x - h, c.y + h}, {c.x + h, c.y + h}, {c.x + h, c.y - h}};
        const float a = alpha * p.alpha() * p.color.a;
        // The sprite is tinted with the system's start colour, so a particle's own rgb shows only
        // in the fallback quad; its alpha counts in both.
        if (!surface.DrawSprite(sprite, quad, a)) surface.Quad(quad, p.color.WithAlpha(a));
    }
}

}  // namespace

void ParticlePainter::DrawWorld(PaintSurface& surface, const Camera& camera) {
    const int mask = camera.cullingMask();
    const bool ortho = camera.orthographic();
    const float nearPlane = camera.nearClipPlane();
    ToScreen toScreen = [&](Vec3 world, Vec2& screen) {
        Vec3 s = camera.WorldToScreenPoint(world);
        screen = {s.x, s.y};
        return ortho || s.z > nearPlane * 0.5f;
    };
    for (const ParticleSystem* system : ParticleSystem::allWithParticles()) {
        const GameObject& o = system->gameObject();
        if (o.GetComponent<RectTransform>()) continue;  // the UI painter's
        // The range is tested before the shift, since shifting an int by a negative count or by 32
        // is undefined.
        if (o.layer() < 0 || o.layer() >= 32 || !(mask & (1 << o.layer()))) continue;
        DrawSystem(surface, *system, toScreen, 1);
    }
}

void ParticlePainter::DrawUI(PaintSurface& surface, const ParticleSystem& system, const Camera* eventCamera,
                             float alpha) {
    DrawSystem(surface, system,
               [eventCamera](Vec3 world, Vec2& screen) {
                   screen = RectUtility::WorldToScreenPoint(eventCamera, world);
                   return true;
               },
               alpha);
}

}  // namespace platform
