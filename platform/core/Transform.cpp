/*
 * Stores each object's pose relative to its parent and works out world values by walking up the
 * parents on every call, with nothing cached. The hierarchy has two sides that must agree: parent_
 * points up, while the parent's children_ or the scene's roots_ own the objects below. Pose
 * changes end in Moved, which uses the watchers_ counts to visit only branches that hold a
 * watching component.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/LayoutChanges.h"
#include "platform/io/Log.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {
/// Undoes a scale component-wise; a zero scale gives zero rather than infinity.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}
}  // namespace

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& kids = gameObject().children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return &kids[index]->transform();
}

Transform* Transform::Find(const std::string& name) const {
    for (auto& c : gameObject().children())
        if (c->name() == name) return &c->transform();
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Searches the owning list from the front, so the cost grows with the number of siblings. An
// object not found there also gives 0.
int Transform::GetSiblingIndex() const {
    GameObject& o = gameObject();
    if (parent_) {
        auto& kids = parent_->gameObject().children();
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == &o) return static_cast<int>(i);
        return 0;
    }
    auto roots = o.scene()->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), &o);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject& o = gameObject();
    LayoutChanges::Note();
    auto owned = o.Detach();
    auto& list = parent_ ? parent_->gameObject().children_ : o.scene_->roots_;
    // Clamped after the detach, so the index counts the remaining siblings: moving A to 1 in A, B,
    // C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::AddWatchers(int n) {
    for (Transform* t = this; t; t = t->parent_) t->watchers_ += n;
}

void Transform::TellWatchers() {
    for (auto& c : gameObject().components())
        if (c->watchesMoves_) c->TransformMoved();
    for (auto& child : gameObject().children())
        if (child->transform().watchers_) child->transform().TellWatchers();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is also true for the transform itself, so this refuses self-parenting too. A cycle
    // would make every walk up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("\"" + gameObject().name() + "\" cannot become a child of its own descendant");
        return;
    }
    // A teardown in progress has already told the subtree it ends: leaving it, or joining a dying
    // parent, would leave an object that heard its destroy hook alive, or free one without its hooks.
    auto dying = [](const Transform* t) { return t && t->gameObject().destroying_; };
    if (dying(this) || dying(parent_) || dying(parent)) {
        Log::Warning("\"" + gameObject().name() +
                     "\" cannot change parent while it or a parent is being destroyed");
        return;
    }
    // Read before parent_ changes, because world values are derived through the old parents.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    GameObject& o = gameObject();
    LayoutChanges::Note();
    auto owned = o.Detach();
    // The whole subtree's count leaves the old chain while parent_ still points to it, and joins
    // the new chain below.
    if (parent_) parent_->AddWatchers(-watchers_);
    if (parent) {
        GameObject& p = parent->gameObject();
        parent_ = parent;
        p.children_.push_back(std::move(owned));
        if (o.scene_ != p.scene_) o.SetSceneRecursive(p.scene_);
    } else {
        parent_ = nullptr;
        o.scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        // World scale 6 under a parent of scale 2 becomes local 3. Written directly, so watchers
        // hear of it from the Moved call below.
        localScale_ = Unscale(ws, parent_ ? parent_->lossyScale() : Vec3::one());
    }
    if (parent_) parent_->AddWatchers(watchers_);
    // Needed even when the local pose was kept, since a new parent changes the world pose.
    Moved();
    o.RefreshActivation();
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Moved();
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = (parent_ ? Quat::Inverse(parent_->rotation()) * world : world).normalized();
    Moved();
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scales, rotates, then offsets, and hands the result to the parent. Unrotated, with scale 2 and
// position 10, local 3 becomes 16.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localRotation_ * Vec3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the outermost parent inwards: 16 less 10 is 6, divided by 2 is 3. An
// axis with zero scale comes back as 0, so it does not round-trip.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unscale(Quat::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vec3 Transform::TransformVector(Vec3 local) const {
    Vec3 v = localRotation_ * Vec3::Scale(localScale_, local);
    return parent_ ? parent_->TransformVector(v) : v;
}

Vec3 Transform::InverseTransformVector(Vec3 world) const {
    Vec3 v = parent_ ? parent_->InverseTransformVector(world) : world;
    return Unscale(Quat::Inverse(localRotation_) * v, localScale_);
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 d = worldTarget - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it was.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::LookRotation(d, worldUp));
}

}  // namespace platform
