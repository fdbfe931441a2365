#include "platform/physics/BoundsTree.h"

#include <algorithm>

namespace platform {
namespace {

Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
/// Half the surface area: what a box costs the queries that have to open it.
float Area(Vec3 min, Vec3 max) {
    const Vec3 e = max - min;
    return e.x * e.y + e.y * e.z + e.z * e.x;
}
bool Holds(Vec3 outerMin, Vec3 outerMax, Vec3 min, Vec3 max) {
    return outerMin.x <= min.x && outerMin.y <= min.y && outerMin.z <= min.z && max.x <= outerMax.x &&
           max.y <= outerMax.y && max.z <= outerMax.z;
}
/// The margin, plus room for rounding far from the origin.
Vec3 Grow(Vec3 min, Vec3 max) {
    const float far = std::max({std::fabs(min.x), std::fabs(min.y), std::fabs(min.z), std::fabs(max.x),
                                std::fabs(max.y), std::fabs(max.z)});
    const float m = BoundsTree::kMargin + far * 1e-5f;
    return {m, m, m};
}

}  // namespace

int32_t BoundsTree::Allocate() {
    if (free_ == kNone) {
        nodes_.emplace_back();
        return static_cast<int32_t>(nodes_.size() - 1);
    }
    const int32_t n = free_;
    free_ = nodes_[n].parent;
    nodes_[n] = Node{};
    return n;
}

void BoundsTree::Free(int32_t node) {
    nodes_[node] = Node{};
    nodes_[node].height = -1;
    nodes_[node].parent = free_;
    free_ = node;
}

int32_t BoundsTree::Insert(Vec3 min, Vec3 max, void* value) {
    const int32_t leaf = Allocate();
    const Vec3 g = Grow(min, max);
    nodes_[leaf].min = min - g;
    nodes_[leaf].max = max + g;
    nodes_[leaf].value = value;
    InsertLeaf(leaf);
    return leaf;
}

void BoundsTree::Remove(int32_t leaf) {
    RemoveLeaf(leaf);
    Free(leaf);
}

void BoundsTree::Update(int32_t leaf, Vec3 min, Vec3 max) {
    Node& n = nodes_[leaf];
    // Rounding room inside the leaf's box, so a ray grazing the shape still meets the box.
    const Vec3 slack = Grow(min, max) * 1e-3f;
    if (Holds(n.min, n.max, min - slack, max + slack)) return;
    RemoveLeaf(leaf);
    const Vec3 g = Grow(min, max);
    nodes_[leaf].min = min - g;
    nodes_[leaf].max = max + g;
    InsertLeaf(leaf);
}

void BoundsTree::InsertLeaf(int32_t leaf) {
    if (root_ == kNone) {
        root_ = leaf;
        nodes_[leaf].parent = kNone;
        return;
    }
    // Go down to the sibling that grows the tree's boxes the least.
    const Vec3 lmin = nodes_[leaf].min, lmax = nodes_[leaf].max;
    int32_t at = root_;
    while (nodes_[at].left != kNone) {
        const Node& n = nodes_[at];
        const float area = Area(n.min, n.max);
        const float joined = Area(Min(n.min, lmin), Max(n.max, lmax));
        const float here = 2 * joined;            // a new parent of this node and the leaf
        const float inherited = 2 * (joined - area);  // what going lower adds to this node anyway
        auto descend = [&](int32_t c) {
            const Node& k = nodes_[c];
            const float grown = Area(Min(k.min, lmin), Max(k.max, lmax));
            return (k.left == kNone ? grown : grown - Area(k.min, k.max)) + inherited;
        };
        const float left = descend(n.left), right = descend(n.right);
        if (here < left && here < right) break;
        at = left < right ? n.left : n.right;
    }
    const int32_t sibling = at;
    const int32_t oldParent = nodes_[sibling].parent;
    const int32_t parent = Allocate();
    Node& p = nodes_[parent];
    p.parent = oldParent;
    p.left = sibling;
    p.right = leaf;
    p.min = Min(nodes_[sibling].min, lmin);
    p.max = Max(nodes_[sibling].max, lmax);
    p.height = nodes_[sibling].height + 1;
    Relink(oldParent, sibling, parent);
    nodes_[sibling].parent = parent;
    nodes_[leaf].parent = parent;
    Refit(nodes_[parent].parent);
}

void BoundsTree::RemoveLeaf(int32_t leaf) {
    if (leaf == root_) {
        root_ = kNone;
        return;
    }
    const int32_t parent = nodes_[leaf].parent;
    const int32_t grand = nodes_[parent].parent;
    const int32_t sibling = nodes_[parent].left == leaf ? nodes_[parent].right : nodes_[parent].left;
    Relink(grand, parent, sibling);
    nodes_[sibling].parent = grand;
    Free(parent);
    nodes_[leaf].parent = kNone;
    Refit(grand);
}

void BoundsTree::Relink(int32_t parent, int32_t old, int32_t child) {
    if (parent == kNone) {
        root_ = child;
        return;
    }
    Node& p = nodes_[parent];
    (p.left == old ? p.left : p.right) = child;
}

void BoundsTree::Join(int32_t node) {
    Node& n = nodes_[node];
    const Node& l = nodes_[n.left];
    const Node& r = nodes_[n.right];
    n.min = Min(l.min, r.min);
    n.max = Max(l.max, r.max);
    n.height = 1 + std::max(l.height, r.height);
}

void BoundsTree::Refit(int32_t node) {
    while (node != kNone) {
        node = Balance(node);
        Join(node);
        node = nodes_[node].parent;
    }
}

int32_t BoundsTree::Balance(int32_t a) {
    Node& na = nodes_[a];
    if (na.left == kNone || na.height < 2) return a;
    const int32_t b = na.left, c = na.right;
    const int diff = nodes_[c].height - nodes_[b].height;
    if (diff >= -1 && diff <= 1) return a;
    // The taller side's root takes a's place; a keeps the taller side's shorter child.
    const bool rightTall = diff > 1;
    const int32_t up = rightTall ? c : b;
    const int32_t f = nodes_[up].left, g = nodes_[up].right;
    const bool fTall = nodes_[f].height > nodes_[g].height;
    const int32_t stays = fTall ? f : g, moves = fTall ? g : f;
    Relink(na.parent, a, up);
    nodes_[up].parent = na.parent;
    nodes_[up].left = a;
    nodes_[up].right = stays;
    na.parent = up;
    if (rightTall)
        na.right = moves;
    else
        na.left = moves;
    nodes_[moves].parent = a;
    Join(a);
    Join(up);
    return up;
}

}  // namespace platform
