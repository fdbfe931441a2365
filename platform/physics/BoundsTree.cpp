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
        walk_.emplace_back();
        movedAt_.push_back(kNone);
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
    movedAt_[node] = kNone;
    nodes_[node].parent = free_;
    free_ = node;
}

int32_t BoundsTree::Insert(Vec3 min, Vec3 max, void* value) {
    const int32_t leaf = Allocate();
    // A new leaf sits close: most never move, and rays meet fewer boxes. Its first move out gives
    // it the margin.
    const Vec3 g = Grow(min, max) * kFirstMargin;
    nodes_[leaf].min = min - g;
    nodes_[leaf].max = max + g;
    Mirror(leaf);
    nodes_[leaf].value = value;
    InsertLeaf(leaf);
    NoteMoved(leaf);
    return leaf;
}

void BoundsTree::Remove(int32_t leaf) {
    if (movedAt_[leaf] != kNone) moved_[movedAt_[leaf]] = kNone;
    RemoveLeaf(leaf);
    Free(leaf);
}

void BoundsTree::NoteMoved(int32_t leaf) {
    if (movedAt_[leaf] != kNone) return;
    movedAt_[leaf] = static_cast<int32_t>(moved_.size());
    moved_.push_back(leaf);
}

void BoundsTree::Touch(int32_t leaf) { NoteMoved(leaf); }

void BoundsTree::ClearMoved() {
    for (int32_t leaf : moved_)
        if (leaf != kNone) movedAt_[leaf] = kNone;
    moved_.clear();
}

bool BoundsTree::Update(int32_t leaf, Vec3 min, Vec3 max, Vec3 move) {
    Node& n = nodes_[leaf];
    const Vec3 g = Grow(min, max);
    // The box the leaf gets when re-inserted: stretched ahead along the last move.
    Vec3 lo = min - g, hi = max + g;
    const Vec3 ahead = move * kLookAhead;
    (ahead.x < 0 ? lo.x : hi.x) += ahead.x;
    (ahead.y < 0 ? lo.y : hi.y) += ahead.y;
    (ahead.z < 0 ? lo.z : hi.z) += ahead.z;
    // Rounding room inside the leaf's box, so a ray grazing the shape still meets the box.
    const Vec3 slack = g * 1e-3f;
    // A box stretched by an earlier run is kept while it stays within a few margins and a run of that.
    const Vec3 room = g * 4.0f + Vec3{std::fabs(ahead.x), std::fabs(ahead.y), std::fabs(ahead.z)};
    if (Holds(n.min, n.max, min - slack, max + slack) && Holds(lo - room, hi + room, n.min, n.max)) return false;
    RemoveLeaf(leaf);
    nodes_[leaf].min = lo;
    nodes_[leaf].max = hi;
    Mirror(leaf);
    InsertLeaf(leaf);
    NoteMoved(leaf);
    return true;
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
    Join(parent);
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
    Mirror(parent);
}

void BoundsTree::Mirror(int32_t node) {
    const Node& n = nodes_[node];
    walk_[node] = {{n.min.x, n.min.y, n.min.z}, {n.max.x, n.max.y, n.max.z}, n.left, n.right};
}

void BoundsTree::Join(int32_t node) {
    Node& n = nodes_[node];
    const Node& l = nodes_[n.left];
    const Node& r = nodes_[n.right];
    n.min = Min(l.min, r.min);
    n.max = Max(l.max, r.max);
    n.height = 1 + std::max(l.height, r.height);
    Mirror(node);
}

void BoundsTree::Refit(int32_t node) {
    while (node != kNone) {
        const int32_t at = Balance(node);
        const Node before = nodes_[at];
        const int32_t height = nodes_[at].height;
        Join(at);
        const Node& n = nodes_[at];
        // Above a node that kept its place, box and height, nothing changes.
        if (at == node && nodes_[at].height == height && n.min == before.min && n.max == before.max) return;
        node = nodes_[at].parent;
    }
}

int32_t BoundsTree::Balance(int32_t a) {
    Node& na = nodes_[a];
    if (na.left == kNone || nodes_[a].height < 2) return a;
    const int32_t b = na.left, c = na.right;
    const int diff = nodes_[c].height - nodes_[b].height;
    if (diff >= -1 && diff <= 1) return a;
    // The taller side's root takes a's place; a keeps the taller side's shorter child.
    const bool rightTall = diff > 1;
    const int32_t up = rightTall ? c : b;
    const int32_t f = nodes_[up].left, g = nodes_[up].right;
    const bool fTall = nodes_[f].height > nodes_[g].height;
    const int32_t stays = fTall ? f : g, moves = fTall ? g : f;
    Relink(nodes_[a].parent, a, up);
    nodes_[up].parent = nodes_[a].parent;
    nodes_[up].left = a;
    nodes_[up].right = stays;
    nodes_[a].parent = up;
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
