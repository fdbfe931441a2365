#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/physics/BoundsTree.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace platform {

class GameObject;

/// A world's colliders: raycasts and trigger overlaps.
///
/// Overlaps are found once per fixed step, between a trigger and any other collider on another
/// object (every layer meets every layer). Boxes that only touch (overlap by less than
/// kContactTolerance) do not count. For each overlap that begins or ends, the components of both
/// objects hear OnTriggerEnter / OnTriggerExit with the other collider: exits first, then enters,
/// pairs in the order their colliders were created, the older collider's object first. Every
/// component of an active object is told, enabled or not; an object that is not active is not.
///
/// A collider that is disabled, or whose object is deactivated or destroyed, ends its overlaps
/// at once: the side that is still active hears the exit (after the leaving object's own disable
/// hooks have run).
///
/// The pass keeps the pairs whose boxes in the tree meet: only colliders whose tree boxes moved
/// look for new ones, and only pairs with a side that moved are tested again. Boxes turned by
/// quarter turns only are decided by their bounds, others by separating axes.
///
/// Raycasts go through a tree of the colliders' bounds, kept by the moves the colliders hear of,
/// and answer what a look at every collider in colliders() order would: the nearest hit, and of
/// equal ones the first in that order.
class Physics : public WorldSystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kContactTolerance = 1e-4f;

    ~Physics() override;

    /// Nearest hit in the current world, triggers included; false when nothing is hit.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    /// Unlimited length against the default raycast layers.
    static bool Raycast(const Ray& ray, RaycastHit& hit);

    /// Nearest hit among this world's colliders whose object's layer is in layerMask.
    bool RaycastNearest(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const;
    /// Colliders taking part, in no particular order.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    /// Number of overlaps currently in progress.
    size_t overlapCount() const { return pairs_.size(); }
    /// True when the two are overlapping as of the last trigger pass.
    bool AreOverlapping(const Collider& a, const Collider& b) const;
    /// The overlaps a sweep over every collider finds right now, each pair once with the older
    /// collider first, in the pass's order: the answer the trigger pass must give.
    std::vector<std::pair<Collider*, Collider*>> SweepOverlaps() const;

    /// Runs the trigger pass.
    void FixedStep() override;
    void OnObjectDeactivated(GameObject& object) override;

private:
    friend class Collider;

    struct Pair {
        uint64_t lo = 0, hi = 0;  // instance ids, lo < hi
        Ref<Collider> a, b;       // a has id lo
        bool aHeardEnter = false, bHeardEnter = false;
        bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    };
    /// Two colliders whose boxes in the tree meet, one of them a trigger, on different objects.
    struct Candidate {
        uint64_t lo = 0, hi = 0;  // instance ids, lo < hi
        Ref<Collider> a, b;       // a has id lo
        Collider* liveA = nullptr;  // a and b while both keep their leaves
        Collider* liveB = nullptr;
        int32_t leafA = -1, leafB = -1;
        bool tested = false;  // overlapping answers for the shapes as of the last pass
        bool overlapping = false;
        bool operator<(const Candidate& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    };
    /// What the pass needs to know of a leaf, kept by the leaf's id.
    struct LeafMarks {
        uint32_t boxAt = 0;    // the first pass to see its box in the tree change, or the leaf go
        uint32_t shapeAt = 0;  // the first pass to see its collider's last move
    };

    void Register(Collider& c);
    /// Ends the collider's overlaps; no notices when it is being freed without its hooks (its
    /// transform may be gone already).
    void Unregister(Collider& c, bool sendNotices = true);
    void NoteMoved(Collider& c);
    /// Brings the tree's leaves of the moved colliders up to date.
    void SyncTree() const;
    std::vector<Pair>::iterator FindPair(const Pair& key);
    static bool BoxesOverlap(const Collider::WorldBox& a, const Collider::WorldBox& b);
    /// Every edge of the box runs along a world axis (turned by quarter turns only).
    static bool IsAligned(const Collider::WorldBox& box);
    static Collider::Shape MakeShape(const Collider::WorldBox& box);
    /// The whole test of two colliders' shapes: bounds first, then the boxes.
    static bool ShapesOverlap(const Collider::Shape& p, const Collider::Shape& q);
    /// The pair of both, ordered by their ids.
    static Candidate MakeCandidate(Collider& x, Collider& y);
    void FindOverlaps(std::vector<Pair>& found);
    /// The collider's pairs are looked for again in the next pass.
    void NoteTriggerChanged(Collider& c);
    void FlushEndedPairs();
    /// Exit notices to the sides that heard the enter.
    static void SendExitNotices(Pair& p);
    /// Enter notices to both sides, the second only while the overlap still stands.
    void SendEnterNotices(const Pair& key);
    /// OnTriggerEnter (or Exit) to the receiver's components, while both sides live.
    static void SendTriggerNotice(Collider& receiver, Collider& other, bool enter);

    std::vector<Collider*> colliders_;
    mutable BoundsTree tree_;
    mutable std::vector<Collider*> moved_;
    std::vector<Pair> pairs_;           // overlaps in progress, sorted
    std::vector<Pair> ended_;           // ended by a leaving collider, exits not yet sent
    std::vector<Pair> found_;            // scratch
    std::vector<Candidate> candidates_;  // as of the last pass, sorted
    std::vector<Candidate> fresh_;       // scratch
    mutable std::vector<LeafMarks> marks_;
    uint32_t pass_ = 1;  // the coming trigger pass, counted from 1
};

}  // namespace platform
