#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

Physics::~Physics() {
    for (Collider* c : colliders_) {
        c->physics_ = nullptr;
        c->slot_ = -1;
        c->leaf_ = -1;
        c->moved_ = false;
    }
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    return World::Get().system<Physics>().RaycastNearest(ray, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit) {
    return Raycast(ray, kInfinity, LayerMask::kDefaultRaycastLayers, hit);
}

bool Physics::RaycastNearest(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const {
    // Distances along a unit direction, as the colliders measure them.
    Vec3 dir = ray.direction;
    if (std::fabs(dir.sqrMagnitude() - 1) > 1e-4f) {
        dir = dir.normalized();
        if (dir == Vec3::zero()) return false;
    }
    SyncTree();
    RaycastHit best, candidate;
    int bestSlot = -1;
    // A leaf's box holds its shape with a margin: the ray enters it before any hit on the shape,
    // so cutting the walk at the best distance keeps every equal hit.
    tree_.Raycast(ray.origin, dir, maxDistance, [&](void* value, float reach) {
        const Collider* c = static_cast<const Collider*>(value);
        if (!LayerMask::Contains(layerMask, c->layer()) || !c->Raycast(ray, candidate, maxDistance)) return reach;
        if (bestSlot < 0 || candidate.distance < best.distance ||
            (candidate.distance == best.distance && c->slot_ < bestSlot)) {
            best = candidate;
            bestSlot = c->slot_;
        }
        return best.distance;
    });
    if (bestSlot < 0) return false;
    hit = best;
    return true;
}

void Physics::Register(Collider& c) {
    if (c.physics_) return;
    c.physics_ = this;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    const Bounds b = c.bounds();
    c.leaf_ = tree_.Insert(b.min(), b.max(), &c);
    c.WatchTransform(true);
}

void Physics::NoteMoved(Collider& c) {
    if (c.moved_) return;
    c.moved_ = true;
    moved_.push_back(&c);
}

void Physics::SyncTree() const {
    for (Collider* c : moved_) {
        const Bounds b = c->bounds();
        tree_.Update(c->leaf_, b.min(), b.max());
        c->moved_ = false;
    }
    moved_.clear();
}

void Physics::Unregister(Collider& c, bool sendNotices) {
    if (c.physics_ != this) return;
    int slot = c.slot_;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    c.physics_ = nullptr;
    c.slot_ = -1;
    tree_.Remove(c.leaf_);
    c.leaf_ = -1;
    if (c.moved_) {
        std::erase(moved_, &c);
        c.moved_ = false;
    }
    if (sendNotices) c.WatchTransform(false);

    uint64_t id = c.instanceId();
    auto ends = std::stable_partition(pairs_.begin(), pairs_.end(),
                                      [id](const Pair& p) { return p.lo != id && p.hi != id; });
    if (ends == pairs_.end()) return;
    if (!sendNotices) {
        pairs_.erase(ends, pairs_.end());
        return;
    }
    ended_.insert(ended_.end(), ends, pairs_.end());
    pairs_.erase(ends, pairs_.end());
    // A collider switched off on an active object says so now; a leaving object waits until all of
    // its components have heard they are disabled (OnObjectDeactivated follows at once).
    if (c.gameObject().activeInHierarchy()) FlushEndedPairs();
}

void Physics::OnObjectDeactivated(GameObject&) { FlushEndedPairs(); }

void Physics::FlushEndedPairs() {
    // Exit handlers may end more overlaps; those are told in the next round.
    while (!ended_.empty()) {
        std::vector<Pair> batch = std::move(ended_);
        ended_.clear();
        std::sort(batch.begin(), batch.end());
        for (Pair& p : batch) SendExitNotices(p);
    }
}

void Physics::SendExitNotices(Pair& p) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (a && b && p.aHeardEnter) SendTriggerNotice(*a, *b, false);
    a = p.a.get();
    b = p.b.get();
    if (a && b && p.bHeardEnter) SendTriggerNotice(*b, *a, false);
}

void Physics::SendEnterNotices(const Pair& key) {
    auto it = FindPair(key);
    if (it == pairs_.end()) return;
    it->aHeardEnter = true;
    Collider* a = key.a.get();
    Collider* b = key.b.get();
    SendTriggerNotice(*a, *b, true);
    // The first handler may have ended the overlap (then the second side never hears of it).
    it = FindPair(key);
    if (it == pairs_.end() || !(a = key.a.get()) || !(b = key.b.get())) return;
    it->bHeardEnter = true;
    SendTriggerNotice(*b, *a, true);
}

void Physics::SendTriggerNotice(Collider& receiver, Collider& other, bool enter) {
    Ref<GameObject> object(&receiver.gameObject());
    if (!object->activeInHierarchy()) return;
    Ref<Collider> otherRef(&other);
    std::vector<Ref<Component>> comps(object->components().begin(), object->components().end());
    for (auto& r : comps) {
        // A handler may destroy either side or deactivate this one.
        if (!object || !otherRef || !object->activeInHierarchy()) break;
        Component* c = r.get();
        if (!c || !c->awoken()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

Physics::Pair Physics::MakePair(Collider& x, Collider& y) {
    Pair p;
    bool xFirst = x.instanceId() < y.instanceId();
    Collider& a = xFirst ? x : y;
    Collider& b = xFirst ? y : x;
    p.lo = a.instanceId();
    p.hi = b.instanceId();
    p.a = Ref<Collider>(&a);
    p.b = Ref<Collider>(&b);
    return p;
}

std::vector<Physics::Pair>::iterator Physics::FindPair(const Pair& key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key);
    return it != pairs_.end() && it->lo == key.lo && it->hi == key.hi ? it : pairs_.end();
}

bool Physics::AreOverlapping(const Collider& a, const Collider& b) const {
    Pair key;
    key.lo = std::min(a.instanceId(), b.instanceId());
    key.hi = std::max(a.instanceId(), b.instanceId());
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key);
    return it != pairs_.end() && it->lo == key.lo && it->hi == key.hi;
}

bool Physics::BoxesOverlap(const Collider::WorldBox& a, const Collider::WorldBox& b) {
    // Separating axes of two parallelepipeds: the face normals of each, and the edge crosses.
    Vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = Vec3::Cross(a.axes[(i + 1) % 3], a.axes[(i + 2) % 3]);
    for (int i = 0; i < 3; ++i) axes[n++] = Vec3::Cross(b.axes[(i + 1) % 3], b.axes[(i + 2) % 3]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes[n++] = Vec3::Cross(a.axes[i], b.axes[j]);
    Vec3 between = b.center - a.center;
    for (const Vec3& l : axes) {
        float len2 = l.sqrMagnitude();
        if (len2 < 1e-12f) continue;  // parallel edges or a flat side: covered by the other axes
        float ra = std::fabs(Vec3::Dot(a.axes[0], l)) + std::fabs(Vec3::Dot(a.axes[1], l)) +
                   std::fabs(Vec3::Dot(a.axes[2], l));
        float rb = std::fabs(Vec3::Dot(b.axes[0], l)) + std::fabs(Vec3::Dot(b.axes[1], l)) +
                   std::fabs(Vec3::Dot(b.axes[2], l));
        float gap = std::fabs(Vec3::Dot(between, l)) - ra - rb;
        if (gap > -kContactTolerance * std::sqrt(len2)) return false;
    }
    return true;
}

bool Physics::IsAligned(const Collider::WorldBox& box) {
    for (const Vec3& a : box.axes) {
        const float x = std::fabs(a.x), y = std::fabs(a.y), z = std::fabs(a.z);
        const float big = std::max(x, std::max(y, z));
        const float small = x + y + z - big;  // the two smaller components together
        if (small > 1e-6f * big) return false;
    }
    return true;
}

bool Physics::BoundsOverlap(const Proxy& p, const Proxy& q) {
    // For boxes along the world axes the separating axes are the world axes: the sweep's bounds
    // are exact, and only the contact tolerance is left to apply.
    return p.max.x - q.min.x > kContactTolerance && q.max.x - p.min.x > kContactTolerance &&
           p.max.y - q.min.y > kContactTolerance && q.max.y - p.min.y > kContactTolerance &&
           p.max.z - q.min.z > kContactTolerance && q.max.z - p.min.z > kContactTolerance;
}

void Physics::FindOverlaps(std::vector<Pair>& found) {
    found.clear();
    proxies_.clear();
    swept_.clear();
    bool anyTrigger = false;
    Vec3 lo{kInfinity, kInfinity, kInfinity}, hi = lo * -1.0f;
    for (Collider* c : colliders_) {
        SweptCollider s{c, &c->gameObject(), c->worldBox()};
        Vec3 e;
        for (const Vec3& a : s.box.axes) e += Vec3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
        bool trigger = c->isTrigger();
        anyTrigger = anyTrigger || trigger;
        uint32_t index = static_cast<uint32_t>(swept_.size());
        proxies_.push_back({s.box.center - e, s.box.center + e, index, trigger, IsAligned(s.box)});
        lo = {std::min(lo.x, s.box.center.x), 0, std::min(lo.z, s.box.center.z)};
        hi = {std::max(hi.x, s.box.center.x), 0, std::max(hi.z, s.box.center.z)};
        swept_.push_back(s);
    }
    if (!anyTrigger) return;
    // Sort and sweep along the ground axis (X or Z) over which the colliders spread the most, so
    // rows of colliders side by side do not all meet in the sweep.
    const bool alongZ = hi.z - lo.z > hi.x - lo.x;
    auto low = [alongZ](const Proxy& p) { return alongZ ? p.min.z : p.min.x; };
    auto high = [alongZ](const Proxy& p) { return alongZ ? p.max.z : p.max.x; };
    std::sort(proxies_.begin(), proxies_.end(),
              [&low](const Proxy& x, const Proxy& y) { return low(x) < low(y); });
    for (size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& p = proxies_[i];
        const float reach = high(p);
        for (size_t j = i + 1; j < proxies_.size() && low(proxies_[j]) <= reach; ++j) {
            const Proxy& q = proxies_[j];
            if (p.min.x > q.max.x || q.min.x > p.max.x || p.min.z > q.max.z || q.min.z > p.max.z ||
                p.min.y > q.max.y || q.min.y > p.max.y)
                continue;
            if (!p.trigger && !q.trigger) continue;
            const SweptCollider& sp = swept_[p.index];
            const SweptCollider& sq = swept_[q.index];
            if (sp.owner == sq.owner) continue;
            if (p.aligned && q.aligned ? !BoundsOverlap(p, q) : !BoxesOverlap(sp.box, sq.box)) continue;
            found.push_back(MakePair(*sp.collider, *sq.collider));
        }
    }
    std::sort(found.begin(), found.end());
}

void Physics::FixedStep() {
    FlushEndedPairs();
    FindOverlaps(found_);
    // Copies: handlers may move, disable or destroy colliders while we tell them.
    std::vector<Pair> exits, enters;
    std::set_difference(pairs_.begin(), pairs_.end(), found_.begin(), found_.end(), std::back_inserter(exits));
    std::set_difference(found_.begin(), found_.end(), pairs_.begin(), pairs_.end(), std::back_inserter(enters));

    for (Pair& p : exits) {
        auto it = FindPair(p);
        if (it == pairs_.end()) continue;  // already ended by a leaving collider
        Pair ending = *it;
        pairs_.erase(it);
        SendExitNotices(ending);
    }
    for (Pair& p : enters) {
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        // Only colliders still taking part begin an overlap.
        if (!a || !b || a->physics_ != this || b->physics_ != this) continue;
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
        if (it != pairs_.end() && it->lo == p.lo && it->hi == p.hi) continue;
        pairs_.insert(it, p);
        SendEnterNotices(p);
    }
}

}  // namespace platform
