/*
 * Keeps the one app-wide dispatcher and carries events from posters to listeners through a map
 * from event kind to an ordered list of callbacks. Instance() and Awake settle which object holds
 * the shared reference, and OnDestroy gives it up. Registering opens a kind's list and removing
 * may leave it empty; the next post of that kind then drops it. A post runs its callbacks before
 * it returns.
 */
#include "_Varno/Utilities/EventDispatcher/EventDispatcher.h"

#include <algorithm>

#include "_Varno/Utilities/VLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Varno::Utilities::EventDispatcher {

namespace {
constexpr const char* kTitle = "EventDispatcher";

// Having no current world counts as quitting too, and is tested first so that Get() is called only
// when there is one.
bool Quitting() { return !platform::World::HasCurrent() || platform::World::Get().isQuitting(); }
}  // namespace

EventDispatcher* EventDispatcher::Instance() {
    if (Quitting()) return nullptr;
    if (!_instance) {
        if (auto* found = platform::GameObject::FindObjectOfType<EventDispatcher>()) {
            _instance = found;
        } else {
            platform::GameObject* o = platform::GameObject::Create("Singleton - EventDispatcher");
            _instance = o->AddComponent<EventDispatcher>();
            platform::GameObject::DontDestroyOnLoad(o);
        }
    }
    return _instance.get();
}

bool EventDispatcher::HasInstance() { return bool(_instance); }

void EventDispatcher::Awake() {
    if (EventDispatcher* current = _instance.get(); current && current != this) {
        // A second copy on the dispatcher's own object takes only itself away.
        if (&current->gameObject() == &gameObject())
            platform::GameObject::DestroyImmediate(static_cast<platform::Component*>(this));
        else
            platform::GameObject::DestroyImmediate(&gameObject());
        // Ends at once: this copy is being destroyed, and the shared reference stays with the
        // first dispatcher.
        return;
    }
    _instance = this;
    // Only a root object can survive loads; a nested one stays with its scene.
    if (!gameObject().parentObject()) platform::GameObject::DontDestroyOnLoad(&gameObject());
}

void EventDispatcher::OnDestroy() {
    // Only the holder clears the reference; a surplus copy turned away by Awake must not unhook
    // the live dispatcher.
    if (_instance.get() == this) _instance.reset();
    ClearAllListener();
}

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) {
        VLog::Log("Add listeners for this event : " + ToString(eventID), kTitle, this);
        it = _listeners.emplace(eventID, std::vector<EventCallback>{}).first;
    }
    it->second.push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) {
        VLog::Log("No listeners for this event : " + ToString(eventID), kTitle, this);
        return;
    }
    if (it->second.empty()) {
        // RemoveListener leaves an emptied list in place, and it is dropped here. A further post
        // takes the branch above unless someone registers again.
        VLog::Log("PostEvent " + ToString(eventID) + "but no listener remain, Remove this key", kTitle, this);
        _listeners.erase(it);
        return;
    }
    // A snapshot: callbacks that register or remove listeners change the next post, not this one.
    // It is ours, so every callback still runs even when an earlier one destroys the dispatcher.
    const std::vector<EventCallback> callbacks = it->second;
    for (const EventCallback& c : callbacks) c(param);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) {
        VLog::Log("RemoveListener, not found key : " + ToString(eventID), kTitle, this);
        return;
    }
    auto& list = it->second;
    auto last = std::find(list.rbegin(), list.rend(), callback);
    // Stepping the reverse iterator once before base() makes it point at the match itself, not at
    // the element after it: removing A from [A, B, A] erases index 2 and leaves [A, B].
    if (last != list.rend()) list.erase(std::next(last).base());
}

size_t EventDispatcher::ListenerCount(EventID eventID) const {
    auto it = _listeners.find(eventID);
    return it == _listeners.end() ? 0 : it->second.size();
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

}  // namespace Varno::Utilities::EventDispatcher
