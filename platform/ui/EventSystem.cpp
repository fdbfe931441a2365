/*
 * Turns the frame's mouse and touch state into calls on handler components. BeginFrame gives each
 * device to Route, which takes that device's own Press through BeginPress, drags and EndPress.
 * Both ends of a press raycast afresh: RaycastAll walks the canvases' trees, collects the elements
 * hit and sorts them topmost first. Handlers may change the scene, so targets are kept as Refs and
 * read again after calls. The selected object is shared by both devices and is also set from
 * outside, as InputField does.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIElement.h"
#include "platform/core/World.h"

namespace platform {
namespace {

bool IsHandler(Component* c) {
    return c->As<IPointerDownHandler>() || c->As<IPointerUpHandler>() || c->As<IPointerClickHandler>() ||
           c->As<IDragHandler>();
}

GameObject* HandlerObject(GameObject* from) {
    for (GameObject* o = from; o; o = o->parentObject())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && IsHandler(c.get())) return o;
    return nullptr;
}

/// Calls fn on each active, enabled component of the object implementing I; handlers may
/// destroy or deactivate things meanwhile.
template <class I, class Fn>
void Send(GameObject* target, Fn&& fn) {
    if (!target) return;
    // Collected as Refs before the first call, because a handler may change the component list;
    // each one is checked again just before its own call.
    std::vector<Ref<Component>> comps;
    for (auto& c : target->components())
        if (c->template As<I>()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (c && c->isActiveAndEnabled()) fn(*c->template As<I>());
    }
}

struct Candidate {
    EventSystem::Hit hit;
    bool overlay;
    int sortingOrder;
    int canvasIndex;
    int drawIndex;
};

void Collect(GameObject& o, Canvas& canvas, int canvasIndex, Vec2 point, int& drawIndex, std::vector<Candidate>& out) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
        auto* e = c->As<UIElement>();
        if (!e) continue;
        // Numbered before the tests and before the children are visited, so a larger index means
        // drawn later, whether or not the elements between were hit.
        int index = drawIndex++;
        if (!e->raycastTarget() || !e->isActiveAndEnabled()) continue;
        if (!e->HitTest(point, canvas.eventCamera())) continue;
        if (!CanvasGroup::BlocksRaycastsFor(o)) continue;
        // A null event camera marks an overlay, so a camera-mode canvas without a camera sorts
        // with the overlays too.
        out.push_back({{e, &canvas}, canvas.eventCamera() == nullptr, canvas.sortingOrder(), canvasIndex, index});
    }
    for (auto& child : o.children()) Collect(*child, canvas, canvasIndex, point, drawIndex, out);
}

}  // namespace

EventSystem& EventSystem::Current() { return World::Get().system<EventSystem>(); }

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vec2 point) {
    std::vector<Candidate> found;
    auto canvases = World::Get().system<CanvasUpdater>().canvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        int drawIndex = 0;
        Collect(canvases[i]->gameObject(), *canvases[i], static_cast<int>(i), point, drawIndex, found);
    }
    // The first difference decides: an overlay with sorting order 0 comes before a camera canvas
    // with order 10, and draw indices matter only within one canvas.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.drawIndex > b.drawIndex;
    });
    std::vector<Hit> out;
    out.reserve(found.size());
    for (auto& c : found) out.push_back(c.hit);
    return out;
}

bool EventSystem::IsPointerOverUI(Vec2 point) { return !RaycastAll(point).empty(); }

bool EventSystem::IsPointerOverUI() {
    if (const Touchscreen* t = Input::touchscreen()) return IsPointerOverUI(t->position());
    if (const Mouse* m = Input::mouse()) return IsPointerOverUI(m->position());
    return false;
}

void EventSystem::setRoutingEnabled(bool on) {
    routingEnabled_ = on;
    // Presses under way are dropped without an up or a click, and a button still held must be
    // pressed anew once routing is back on. The selection stays.
    if (!on) mouse_.active = touch_.active = false;
}

void EventSystem::BeginFrame() {
    if (!routingEnabled_) return;
    if (const Mouse* m = Input::mouse())
        Route(PointerEventData::Source::Mouse, m->leftButton(), m->position(), mouse_);
    else
        mouse_.active = false;
    if (const Touchscreen* t = Input::touchscreen())
        Route(PointerEventData::Source::Touch, t->press(), t->position(), touch_);
    else
        touch_.active = false;
}

void EventSystem::Route(PointerEventData::Source source, const ButtonControl& button, Vec2 position, Press& press) {
    // A release and a new press in one batch: the old press ends first.
    bool ended = false;
    if (press.active && button.releasedThisFrame) {
        EndPress(press, position);
        ended = true;
    }
    if (button.pressedThisFrame) BeginPress(press, source, position);
    // Movement in the frame of the release is no drag; EndPress passes it on as the delta of the
    // up event.
    if (press.active && button.isPressed && position != press.data.position) {
        press.data.delta = position - press.data.position;
        press.data.position = position;
        Send<IDragHandler>(press.data.pointerPress.get(), [&](IDragHandler& h) { h.OnDrag(press.data); });
    }
    // A tap that begins and ends within one frame is closed here, since no press was active at the
    // first check. After a release followed by a new press, ended stops the same release from
    // closing the new press.
    if (press.active && button.releasedThisFrame && !ended) EndPress(press, position);
}

void EventSystem::BeginPress(Press& press, PointerEventData::Source source, Vec2 position) {
    auto hits = RaycastAll(position);
    // Starting from a fresh Press leaves it inactive when nothing with a handler is hit, so later
    // movement and the release are ignored.
    press = Press{};
    press.data.source = source;
    press.data.position = press.data.pressPosition = position;
    if (hits.empty()) {
        // A press on empty space clears the selection, which is how an InputField being edited
        // learns to stop.
        selected_ = nullptr;
        return;
    }
    GameObject& hitObject = hits.front().element->gameObject();
    GameObject* target = HandlerObject(&hitObject);
    press.data.pointerCurrentRaycast = &hitObject;
    press.data.pointerPress = target;
    press.data.pressEventCamera = hits.front().canvas->eventCamera();
    selected_ = target && target->GetComponent<Selectable>() ? target : nullptr;
    if (!target) return;
    // Set before the handlers run, so one that switches routing off in OnPointerDown can still
    // cancel the press.
    press.active = true;
    Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(press.data); });
}

void EventSystem::EndPress(Press& press, Vec2 position) {
    press.active = false;
    press.data.delta = position - press.data.position;
    press.data.position = position;
    GameObject* target = press.data.pointerPress.get();
    Send<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(press.data); });
    // An up handler may have destroyed the target, in which case there is nothing left to click.
    if (!press.data.pointerPress) return;
    auto hits = RaycastAll(position);
    GameObject* over = hits.empty() ? nullptr : &hits.front().element->gameObject();
    press.data.pointerCurrentRaycast = over;
    // Handler objects are compared, not the elements hit: pressing a button's label and releasing
    // over its icon is still a click.
    if (over && HandlerObject(over) == press.data.pointerPress.get())
        Send<IPointerClickHandler>(press.data.pointerPress.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(press.data); });
}

}  // namespace platform
