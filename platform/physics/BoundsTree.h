#pragma once
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Vec3.h"

namespace platform {

/// A dynamic tree of axis-aligned boxes, each leaf a box with a value, that finds the boxes a ray
/// can reach without looking at the others. A leaf's box is the box asked for grown by a margin
/// once it has moved, so small moves keep their leaf. The tree keeps its two sides within one level of each other
/// at every node by rotations, whatever the order of insertions.
class BoundsTree {
public:
    static constexpr float kMargin = 0.1f;
    /// The share of the margin a leaf gets until its first move: ten times the rounding room the
    /// box must keep around the shape.
    static constexpr float kFirstMargin = 1e-2f;
    /// A moving leaf's box reaches this many of its last moves ahead, so it is re-inserted less often.
    static constexpr float kLookAhead = 8.0f;
    static constexpr int32_t kNone = -1;

    /// A new leaf holding [min, max]; returns its id. It counts as moved.
    int32_t Insert(Vec3 min, Vec3 max, void* value);
    void Remove(int32_t leaf);
    /// The leaf must hold [min, max] from now on, having moved by move since its last update: kept
    /// when its box still does and is not much larger, else re-inserted (then it counts as moved).
    /// True when re-inserted.
    bool Update(int32_t leaf, Vec3 min, Vec3 max, Vec3 move = {});
    void* value(int32_t leaf) const { return nodes_[leaf].value; }

    /// Leaves whose box changed since the last ClearMoved, each once; kNone where one was removed.
    const std::vector<int32_t>& movedLeaves() const { return moved_; }
    /// Counts the leaf as moved though its box stays, so that it is looked at again.
    void Touch(int32_t leaf);
    void ClearMoved();

    /// Calls visit(leaf) for each leaf whose box meets the given leaf's, the leaf itself included.
    template <class Visit>
    void Query(int32_t leaf, Visit&& visit) const {
        const Vec3 lo = nodes_[leaf].min, hi = nodes_[leaf].max;
        // As the ray's walk: on to the left child at once, the right one on the stack.
        int32_t stack[kMaxDepth];
        int top = 0;
        int32_t at = root_;
        for (;;) {
            const WalkNode& n = walk_[at];
            const bool meets = !(n.min[0] > hi.x || lo.x > n.max[0] || n.min[2] > hi.z || lo.z > n.max[2] ||
                                 n.min[1] > hi.y || lo.y > n.max[1]);
            if (meets && n.left != kNone) {
                stack[top++] = n.right;
                at = n.left;
                continue;
            }
            if (meets) visit(at);
            if (top == 0) return;
            at = stack[--top];
        }
    }
    /// Levels below the root (0 when empty or a single leaf): for checks of the balance.
    int height() const { return root_ == kNone ? 0 : nodes_[root_].height; }

    /// Calls visit(value, reach) for each leaf whose box the ray from origin along dir meets within
    /// reach, in no particular order; visit answers the reach for the rest (a hit shortens it).
    /// dir need not be of unit length; reach is counted in multiples of it.
    template <class Visit>
    void Raycast(Vec3 origin, Vec3 dir, float reach, Visit&& visit) const {
        if (root_ == kNone) return;
        const Ray3 ray = MakeRay(origin, dir);
        // The axes the ray runs along are known for the whole walk: each kind has its own.
        const int flat =
            (std::fabs(dir.x) < kFlat) | (std::fabs(dir.y) < kFlat) << 1 | (std::fabs(dir.z) < kFlat) << 2;
        switch (flat) {
            case 0: return Walk<0>(ray, reach, visit);
            case 1: return Walk<1>(ray, reach, visit);
            case 2: return Walk<2>(ray, reach, visit);
            case 3: return Walk<3>(ray, reach, visit);
            case 4: return Walk<4>(ray, reach, visit);
            case 5: return Walk<5>(ray, reach, visit);  // straight down, as a pick from above
            case 6: return Walk<6>(ray, reach, visit);
            default: return Walk<7>(ray, reach, visit);
        }
    }

private:
    // Balanced within one level: even 2^40 leaves stay far below this.
    static constexpr int kMaxDepth = 128;

    struct Node {
        Vec3 min, max;
        void* value = nullptr;
        int32_t parent = kNone, left = kNone, right = kNone;
        int32_t height = 0;  // 0 for a leaf; -1 for a free node
    };
    /// What the walks read of a node, half a cache line: kept by Mirror wherever the node changes.
    struct alignas(32) WalkNode {
        float min[3], max[3];
        int32_t left, right;  // kNone in a leaf
    };
    /// Below this a direction's component counts as none: the ray runs along that slab.
    static constexpr float kFlat = 1e-12f;
    struct Ray3 {
        float o[3], d[3], inv[3];
    };

    static Ray3 MakeRay(Vec3 origin, Vec3 dir) {
        Ray3 r{};
        const float d[3] = {dir.x, dir.y, dir.z};
        r.o[0] = origin.x;
        r.o[1] = origin.y;
        r.o[2] = origin.z;
        for (int i = 0; i < 3; ++i) {
            r.d[i] = d[i];
            r.inv[i] = std::fabs(d[i]) < kFlat ? 0.0f : 1.0f / d[i];
        }
        return r;
    }
    /// Along an axis the ray runs along, only the origin decides: it must be within the slab.
    template <int i>
    static bool Within(const Ray3& r, const float* lo, const float* hi) {
        return !(r.o[i] < lo[i] || r.o[i] > hi[i]);
    }
    /// Narrows [t0, t1] to where the ray is within the box's slab along axis i; false once empty.
    template <int i, bool flat>
    static bool Slab(const Ray3& r, const float* lo, const float* hi, float& t0, float& t1) {
        if constexpr (flat) {
            return Within<i>(r, lo, hi);
        } else {
            float a = (lo[i] - r.o[i]) * r.inv[i], b = (hi[i] - r.o[i]) * r.inv[i];
            if (a > b) std::swap(a, b);
            t0 = a > t0 ? a : t0;
            t1 = b < t1 ? b : t1;
            return !(t0 > t1);
        }
    }
    /// The ray meets the box [lo, hi] within [0, reach]; flat has a bit for each axis the ray runs
    /// along.
    template <int flat>
    static bool Meets(const Ray3& r, const float* lo, const float* hi, float reach) {
        float t0 = 0, t1 = reach;
        // Flat axes first: a comparison each, and most boxes fail one.
        if ((flat & 1) && !Slab<0, true>(r, lo, hi, t0, t1)) return false;
        if ((flat & 4) && !Slab<2, true>(r, lo, hi, t0, t1)) return false;
        if ((flat & 2) && !Slab<1, true>(r, lo, hi, t0, t1)) return false;
        if (!(flat & 1) && !Slab<0, false>(r, lo, hi, t0, t1)) return false;
        if (!(flat & 4) && !Slab<2, false>(r, lo, hi, t0, t1)) return false;
        return (flat & 2) || Slab<1, false>(r, lo, hi, t0, t1);
    }
    template <int flat, class Visit>
    void Walk(const Ray3& ray, float reach, Visit& visit) const {
        // With two flat axes the ray is a segment along the third: a box must meet its span there,
        // two comparisons in place of the slab's products.
        constexpr int free = flat == 6 ? 0 : flat == 5 ? 1 : flat == 3 ? 2 : -1;
        float span[2] = {0, 0};
        auto spanTo = [&](float r) {
            if constexpr (free >= 0) {
                const float a = ray.o[free], b = ray.o[free] + ray.d[free] * r;
                span[0] = a < b ? a : b;
                span[1] = a < b ? b : a;
            }
        };
        spanTo(reach);
        // Each node's box is tested when it is reached, and the walk goes on to the left child
        // (the right one waits on the stack) without a test: the next node to look at never
        // waits for a test's answer.
        int32_t stack[kMaxDepth];
        int top = 0;
        int32_t at = root_;
        for (;;) {
            const WalkNode& n = walk_[at];
            bool meets;
            if constexpr (free >= 0) {
                meets = (!(flat & 1) || Within<0>(ray, n.min, n.max)) &&
                        (!(flat & 4) || Within<2>(ray, n.min, n.max)) &&
                        (!(flat & 2) || Within<1>(ray, n.min, n.max)) &&
                        !(n.max[free] < span[0] || n.min[free] > span[1]);
            } else {
                meets = Meets<flat>(ray, n.min, n.max, reach);
            }
            if (meets && n.left != kNone) {
                stack[top++] = n.right;
                at = n.left;
                continue;
            }
            if (meets) {
                const float was = reach;
                reach = visit(nodes_[at].value, reach);
                if (reach != was) spanTo(reach);
            }
            if (top == 0) return;
            at = stack[--top];
        }
    }

    int32_t Allocate();
    void Free(int32_t node);
    void InsertLeaf(int32_t leaf);
    void RemoveLeaf(int32_t leaf);
    /// Refits the boxes and heights from node up to the root, rotating where a side grew too tall.
    void Refit(int32_t node);
    /// Rotates a node whose sides differ by more than one level; returns the node now in its place.
    int32_t Balance(int32_t node);
    /// Replaces the child old of parent (or the root) by child.
    void Relink(int32_t parent, int32_t old, int32_t child);
    void Join(int32_t node);
    void Mirror(int32_t node);
    void NoteMoved(int32_t leaf);

    std::vector<Node> nodes_;
    std::vector<WalkNode> walk_;  // by the same ids
    int32_t root_ = kNone;
    int32_t free_ = kNone;  // free nodes, chained through parent
    std::vector<int32_t> moved_;
    std::vector<int32_t> movedAt_;  // by node: its place in moved_, kept apart so a node fits in 48 bytes
};

}  // namespace platform
