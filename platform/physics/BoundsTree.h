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
    static constexpr int32_t kNone = -1;

    /// A new leaf holding [min, max]; returns its id.
    int32_t Insert(Vec3 min, Vec3 max, void* value);
    void Remove(int32_t leaf);
    /// The leaf must hold [min, max] from now on: kept when its box still does, else re-inserted.
    void Update(int32_t leaf, Vec3 min, Vec3 max);
    void* value(int32_t leaf) const { return nodes_[leaf].value; }
    /// Levels below the root (0 when empty or a single leaf): for checks of the balance.
    int height() const { return root_ == kNone ? 0 : nodes_[root_].height; }

    /// Calls visit(value, reach) for each leaf whose box the ray from origin along dir meets within
    /// reach, nearer boxes first; visit answers the reach for the rest (a hit shortens it).
    /// dir need not be of unit length; reach is counted in multiples of it.
    template <class Visit>
    void Raycast(Vec3 origin, Vec3 dir, float reach, Visit&& visit) const {
        if (root_ == kNone) return;
        const Ray3 ray = MakeRay(origin, dir);
        int32_t stack[kMaxDepth];
        int top = 0;
        stack[top++] = root_;
        while (top > 0) {
            const Node& n = nodes_[stack[--top]];
            float enter;
            if (!Enters(ray, n, reach, enter)) continue;
            if (n.left == kNone) {
                reach = visit(n.value, reach);
                continue;
            }
            // The farther child goes on the stack first, so the nearer is looked at first.
            float el, er;
            const bool l = Enters(ray, nodes_[n.left], reach, el), r = Enters(ray, nodes_[n.right], reach, er);
            if (l && r) {
                const bool leftFirst = el <= er;
                stack[top++] = leftFirst ? n.right : n.left;
                stack[top++] = leftFirst ? n.left : n.right;
            } else if (l) {
                stack[top++] = n.left;
            } else if (r) {
                stack[top++] = n.right;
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
        int32_t height = 0;  // 0 for a leaf; -1 for a free node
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
    /// Where the ray enters the node's box, when it does so within [0, reach].
    static bool Enters(const Ray3& r, const Node& n, float reach, float& enter) {
        const float lo[3] = {n.min.x, n.min.y, n.min.z}, hi[3] = {n.max.x, n.max.y, n.max.z};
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

    std::vector<Node> nodes_;
    int32_t root_ = kNone;
    int32_t free_ = kNone;  // free nodes, chained through parent
};

}  // namespace platform
