#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/io/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Screen.h"
#include "platform/core/World.h"

namespace platform {

void Canvas::Awake() {
    rectTransform();
    // A canvas is what makes pointer routing worth running.
    World& w = World::Get();
    w.system<Input>();
    w.system<CanvasUpdater>();
    w.system<EventSystem>();
}

void Canvas::OnEnable() {
    World::Get().system<CanvasUpdater>().Register(*this);
    if (isRootCanvas()) UpdateLayout();
}

RectTransform& Canvas::rectTransform() {
    if (auto* r = gameObject().GetComponent<RectTransform>()) return *r;
    return *gameObject().AddComponent<RectTransform>();
}

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::setWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::setScaleFactor(float factor) {
    if (!(factor > 0) || !std::isfinite(factor)) {
        Log::Warning("Canvas \"" + gameObject().name() + "\": scale factor must be above zero; kept " +
                     std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = factor;
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::setReferenceResolution(Vec2 size) {
    const bool ok = std::isfinite(size.x) && std::isfinite(size.y) && size.x >= 0 && size.y >= 0;
    if (!ok || (size.x > 0) != (size.y > 0)) {
        Log::Warning("Canvas \"" + gameObject().name() + "\": a reference resolution needs two sizes above zero "
                     "(or none); kept " + referenceResolution_.ToString());
        return;
    }
    referenceResolution_ = size;
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::setPlaneDistance(float distance) {
    planeDistance_ = distance;
    if (isRootCanvas()) UpdateLayout();
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parentObject(); p; p = p->parentObject())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().parentObject(); p; p = p->parentObject())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return *root;
}

Camera* Canvas::eventCamera() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
}

void Canvas::UpdateLayout() { LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform()); }

void Canvas::TakeOverMoves() { rectTransform().SyncSubtree(); }

void Canvas::Refresh(bool changed) {
    if (!changed) {
        const Vec2 before = size_;
        PlaceRoot();
        if (size_ == before) return;
    }
    UpdateLayout();
}

void Canvas::ForceUpdateCanvases() { World::Get().system<CanvasUpdater>().UpdateAll(); }

void Canvas::PlaceRoot() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (referenceResolution_.x > 0 && w > 0 && h > 0)
        scaleFactor_ = std::min(w / referenceResolution_.x, h / referenceResolution_.y);
    size_ = {w / scaleFactor_, h / scaleFactor_};
    RectTransform& rt = rectTransform();
    rt.anchorMin_ = rt.anchorMax_ = {0, 0};
    rt.pivot_ = {0.5f, 0.5f};
    rt.sizeDelta_ = size_;

    Transform& t = transform();
    Vec3 position{w * 0.5f, h * 0.5f, 0};
    Quat rotation = Quat::identity();
    float scale = scaleFactor_;
    if (Camera* cam = eventCamera()) {
        const float d = planeDistance_;
        position = cam->ScreenToWorldPoint({w * 0.5f, h * 0.5f, d});
        float worldHeight = Vec3::Distance(cam->ScreenToWorldPoint({w * 0.5f, 0, d}), cam->ScreenToWorldPoint({w * 0.5f, h, d}));
        scale = worldHeight / h * scaleFactor_;
        rotation = cam->transform().rotation();
    }
    t.setPosition(position);
    t.setRotation(rotation);
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    t.setLocalScale({div(scale, parentScale.x), div(scale, parentScale.y), div(scale, parentScale.z)});
}

}  // namespace platform
