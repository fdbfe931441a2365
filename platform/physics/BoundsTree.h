#pragma once
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Vec3.h"

namespace platform {

/// A dynamic tree of axis-aligned boxes, each leaf a box with a value, that finds the boxes a ray
/// can reach without looking at the others. A leaf's box is the box asked for grown by a margin,
/// so small moves keep their leaf. The tree keeps its two sides within one level of each other
/// at every node by rotations, whatever the order of insertions.
class BoundsTree {
public:
    static constexpr float kMargin = 0.1f;
    /// A moving leaf's box reaches this many of its last moves ahead, so it is re-inserted less often.
    static constexpr float kLookAhead = 4.0f;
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
    bool moved(int32_t leaf) const { return nodes_[leaf].movedAt != kNone; }
    /// Counts the leaf as moved though its box stays, so that it is looked at again.
    void Touch(int32_t leaf);
    void ClearMoved();

    /// Calls visit(leaf) for each leaf whose box meets the given leaf's, the leaf itself included.
    template <class Visit>
    void Query(int32_t leaf, Visit&& visit) const {
        const Vec3 lo = nodes_[leaf].min, hi = nodes_[leaf].max;
        int32_t stack[kMaxDepth];
        int top = 0;
        stack[top++] = root_;
        while (top > 0) {
            const int32_t at = stack[--top];
            const Node& n = nodes_[at];
            if (n.min.x > hi.x || lo.x > n.max.x || n.min.z > hi.z || lo.z > n.max.z || n.min.y > hi.y ||
                lo.y > n.max.y)
                continue;
            if (n.left == kNone) {
                visit(at);
                continue;
            }
            stack[top++] = n.left;
            stack[top++] = n.right;
        }
    }
    /// Levels below the root (0 when empty or a single leaf): for checks of the balance.
    int height() const { return root_ == kNone ? 0 : nodes_[root_].height; }

    /// Calls visit(value, reach) for each leaf whose box the ray from origin along dir meets within
    /// reach, nearer boxes first; visit answers the reach for the rest (a hit shortens it).
    /// dir need not be of unit length; reach is counted in multiples of it.
    template <class Visit>
    void Raycast(Vec3 origin, Vec3 dir, float reach, Visit&& visit) const {
        if (root_ == kNone) return;
        const Ray3 ray = MakeRay(origin, dir);
        const Node& root = nodes_[root_];
        const float lo[3] = {root.min.x, root.min.y, root.min.z}, hi[3] = {root.max.x, root.max.y, root.max.z};
        float enter;
        if (!Enters(ray, lo, hi, reach, enter)) return;
        // Inner nodes by id, leaves by ~id, each with where the ray enters its box.
        struct Entry {
            int32_t node;
            float enter;
        };
        Entry stack[kMaxDepth];
        int top = 0;
        stack[top++] = {root.left == kNone ? ~root_ : root_, enter};
        while (top > 0) {
            const Entry e = stack[--top];
            // A hit since it was put on the stack may have cut the reach short of it.
            if (e.enter > reach) continue;
            if (e.node < 0) {
                reach = visit(nodes_[~e.node].value, reach);
                continue;
            }
            const Inner& in = inner_[e.node];
            float el, er;
            const bool l = Enters(ray, in.min[0], in.max[0], reach, el);
            const bool r = Enters(ray, in.min[1], in.max[1], reach, er);
            // The farther child goes on the stack first, so the nearer is looked at first.
            if (l && r) {
                const bool leftFirst = el <= er;
                stack[top++] = leftFirst ? Entry{in.child[1], er} : Entry{in.child[0], el};
                stack[top++] = leftFirst ? Entry{in.child[0], el} : Entry{in.child[1], er};
            } else if (l) {
                stack[top++] = {in.child[0], el};
            } else if (r) {
                stack[top++] = {in.child[1], er};
            }
        }
    }

private:
    // Balanced within one level: even 2^40 leaves stay far below this.
    static constexpr int kMaxDepth = 128;

    struct Node {
        Vec3 min, max;
        void* value = nullptr;
        int32_t parent = kNone, left = kNone, right = kNone;
        int32_t height = 0;        // 0 for a leaf; -1 for a free node
        int32_t movedAt = kNone;  // in moved_
    };
    /// An inner node's two children as a walk down the tree reads them, in one cache line.
    struct alignas(64) Inner {
        float min[2][3], max[2][3];
        int32_t child[2];  // the leaves as ~id
    };
    struct Ray3 {
        float o[3], inv[3];
        bool flat[3];  // runs along the slab: only the origin decides
    };

    static Ray3 MakeRay(Vec3 origin, Vec3 dir) {
        Ray3 r{};
        const float d[3] = {dir.x, dir.y, dir.z};
        r.o[0] = origin.x;
        r.o[1] = origin.y;
        r.o[2] = origin.z;
        for (int i = 0; i < 3; ++i) {
            r.flat[i] = std::fabs(d[i]) < 1e-12f;
            r.inv[i] = r.flat[i] ? 0.0f : 1.0f / d[i];
        }
        return r;
    }
    /// Where the ray enters the box [lo, hi], when it does so within [0, reach].
    static bool Enters(const Ray3& r, const float* lo, const float* hi, float reach, float& enter) {
        float t0 = 0, t1 = reach;
        for (int i = 0; i < 3; ++i) {
            if (r.flat[i]) {
                if (r.o[i] < lo[i] || r.o[i] > hi[i]) return false;
                continue;
            }
            float a = (lo[i] - r.o[i]) * r.inv[i], b = (hi[i] - r.o[i]) * r.inv[i];
            if (a > b) std::swap(a, b);
            t0 = a > t0 ? a : t0;
            t1 = b < t1 ? b : t1;
            if (t0 > t1) return false;
        }
        enter = t0;
        return true;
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
    void NoteMoved(int32_t leaf);

    std::vector<Node> nodes_;
    std::vector<Inner> inner_;  // by the same ids; kept by Join
    int32_t root_ = kNone;
    int32_t free_ = kNone;  // free nodes, chained through parent
    std::vector<int32_t> moved_;
};

}  // namespace platform
