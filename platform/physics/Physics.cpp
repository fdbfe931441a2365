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
    c.shape_ = MakeShape(c.worldBox());
    c.leaf_ = tree_.Insert(c.shape_.min, c.shape_.max, &c);
    if (marks_.size() <= static_cast<size_t>(c.leaf_)) marks_.resize(static_cast<size_t>(c.leaf_) + 1);
    marks_[c.leaf_] = {pass_, pass_};
    c.WatchTransform(true);
}

void Physics::NoteMoved(Collider& c) {
    marks_[c.leaf_].shapeAt = pass_;
    if (c.moved_) return;
    c.moved_ = true;
    moved_.push_back(&c);
}

void Physics::SyncTree() const {
    for (Collider* c : moved_) {
        const Collider::Shape s = MakeShape(c->worldBox());
        const Vec3 move = s.box.center - c->shape_.box.center;
        c->shape_ = s;
        if (tree_.Update(c->leaf_, s.min, s.max, move)) marks_[c->leaf_].boxAt = pass_;
        c->moved_ = false;
    }
    moved_.clear();
}

void Physics::NoteTriggerChanged(Collider& c) {
    tree_.Touch(c.leaf_);
    marks_[c.leaf_].boxAt = pass_;
}

void Physics::Unregister(Collider& c, bool sendNotices) {
    if (c.physics_ != this) return;
    int slot = c.slot_;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    c.physics_ = nullptr;
    c.slot_ = -1;
    marks_[c.leaf_].boxAt = pass_;  // its pairs end with it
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

Collider::Shape Physics::MakeShape(const Collider::WorldBox& box) {
    Vec3 e;
    for (const Vec3& a : box.axes) e += Vec3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
    return {box, box.center - e, box.center + e, IsAligned(box)};
}

bool Physics::ShapesOverlap(const Collider::Shape& p, const Collider::Shape& q) {
    if (p.min.x > q.max.x || q.min.x > p.max.x || p.min.z > q.max.z || q.min.z > p.max.z || p.min.y > q.max.y ||
        q.min.y > p.max.y)
        return false;
    if (!p.aligned || !q.aligned) return BoxesOverlap(p.box, q.box);
    // For boxes along the world axes the separating axes are the world axes: the bounds are
    // exact, and only the contact tolerance is left to apply.
    return p.max.x - q.min.x > kContactTolerance && q.max.x - p.min.x > kContactTolerance &&
           p.max.y - q.min.y > kContactTolerance && q.max.y - p.min.y > kContactTolerance &&
           p.max.z - q.min.z > kContactTolerance && q.max.z - p.min.z > kContactTolerance;
}

std::vector<std::pair<Collider*, Collider*>> Physics::SweepOverlaps() const {
    struct Proxy {
        Collider* collider;
        Collider::Shape shape;
    };
    std::vector<Proxy> proxies;
    Vec3 lo{kInfinity, kInfinity, kInfinity}, hi = lo * -1.0f;
    for (Collider* c : colliders_) {
        proxies.push_back({c, MakeShape(c->worldBox())});
        const Vec3 at = proxies.back().shape.box.center;
        lo = {std::min(lo.x, at.x), 0, std::min(lo.z, at.z)};
        hi = {std::max(hi.x, at.x), 0, std::max(hi.z, at.z)};
    }
    // Along the ground axis (X or Z) over which the colliders spread the most, so rows of
    // colliders side by side do not all meet in the sweep.
    const bool alongZ = hi.z - lo.z > hi.x - lo.x;
    auto low = [alongZ](const Proxy& p) { return alongZ ? p.shape.min.z : p.shape.min.x; };
    auto high = [alongZ](const Proxy& p) { return alongZ ? p.shape.max.z : p.shape.max.x; };
    std::sort(proxies.begin(), proxies.end(), [&low](const Proxy& x, const Proxy& y) { return low(x) < low(y); });
    std::vector<std::pair<Collider*, Collider*>> found;
    for (size_t i = 0; i < proxies.size(); ++i) {
        const Proxy& p = proxies[i];
        const float reach = high(p);
        for (size_t j = i + 1; j < proxies.size() && low(proxies[j]) <= reach; ++j) {
            const Proxy& q = proxies[j];
            if (!p.collider->isTrigger() && !q.collider->isTrigger()) continue;
            if (&p.collider->gameObject() == &q.collider->gameObject()) continue;
            if (!ShapesOverlap(p.shape, q.shape)) continue;
            const bool pFirst = p.collider->instanceId() < q.collider->instanceId();
            found.emplace_back(pFirst ? p.collider : q.collider, pFirst ? q.collider : p.collider);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        return x.first->instanceId() != y.first->instanceId() ? x.first->instanceId() < y.first->instanceId()
                                                               : x.second->instanceId() < y.second->instanceId();
    });
    return found;
}

Physics::Candidate Physics::MakeCandidate(Collider& x, Collider& y) {
    const bool xFirst = x.instanceId() < y.instanceId();
    Collider& a = xFirst ? x : y;
    Collider& b = xFirst ? y : x;
    Candidate k;
    k.lo = a.instanceId();
    k.hi = b.instanceId();
    k.a = Ref<Collider>(&a);
    k.b = Ref<Collider>(&b);
    k.liveA = &a;
    k.liveB = &b;
    k.leafA = a.leaf_;
    k.leafB = b.leaf_;
    return k;
}

void Physics::FindOverlaps(std::vector<Pair>& found) {
    SyncTree();
    // Pairs of colliders that kept their boxes in the tree still meet there; the pairs of the
    // others are looked for again, from the moved side.
    size_t kept = 0;
    for (Candidate& k : candidates_) {
        if (marks_[k.leafA].boxAt == pass_ || marks_[k.leafB].boxAt == pass_) continue;
        if (&candidates_[kept] != &k) candidates_[kept] = std::move(k);
        ++kept;
    }
    candidates_.resize(kept);
    fresh_.clear();
    for (int32_t leaf : tree_.movedLeaves()) {
        if (leaf == BoundsTree::kNone) continue;
        Collider& c = *static_cast<Collider*>(tree_.value(leaf));
        tree_.Query(leaf, [&](int32_t other) {
            // Two moved leaves meet twice: the pair is taken from the higher one.
            if (other == leaf || (other > leaf && marks_[other].boxAt == pass_)) return;
            Collider& d = *static_cast<Collider*>(tree_.value(other));
            if (!c.isTrigger() && !d.isTrigger()) return;
            if (&c.gameObject() == &d.gameObject()) return;
            fresh_.push_back(MakeCandidate(c, d));
        });
    }
    tree_.ClearMoved();
    if (!fresh_.empty()) {
        std::sort(fresh_.begin(), fresh_.end());
        const size_t old = candidates_.size();
        candidates_.insert(candidates_.end(), std::make_move_iterator(fresh_.begin()),
                           std::make_move_iterator(fresh_.end()));
        std::inplace_merge(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(old),
                           candidates_.end());
    }

    found.clear();
    for (Candidate& k : candidates_) {
        if (!k.tested || marks_[k.leafA].shapeAt == pass_ || marks_[k.leafB].shapeAt == pass_) {
            k.overlapping = ShapesOverlap(k.liveA->shape_, k.liveB->shape_);
            k.tested = true;
        }
        if (!k.overlapping) continue;
        Pair p;
        p.lo = k.lo;
        p.hi = k.hi;
        p.a = k.a;
        p.b = k.b;
        found.push_back(std::move(p));
    }
    // Moves from now on, by the handlers too, are for the next pass to see.
    ++pass_;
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
