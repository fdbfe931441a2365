/*
 * Picks a renderer's colour and first material, and turns its local box into a world box through
 * the object's transform.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Transform.h"

namespace platform {

void Renderer::setMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
}

Color Renderer::color() const {
    auto m = material();
    return m ? m->color() : shape_.color;
}

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    Bounds local = localBounds();
    Vec3 lo = local.min(), hi = local.max();
    // Starts at one corner with no extent, so the world origin is not pulled in. The bits of i
    // pick the others: 5 takes hi.x, lo.y, hi.z.
    Bounds world(t.TransformPoint(lo), Vec3::zero());
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(t.TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return world;
}

}  // namespace platform
