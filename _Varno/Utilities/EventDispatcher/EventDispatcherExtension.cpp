/*
 * Passes each call on to the shared dispatcher, looked up anew through Instance(), which may
 * create it even for a removal or a post. While quitting that gives null and the call is dropped;
 * the component argument is not used.
 */
#include "_Varno/Utilities/EventDispatcher/EventDispatcherExtension.h"

#include "_Varno/Utilities/EventDispatcher/EventDispatcher.h"

namespace Varno::Utilities::EventDispatcher {

void EventDispatcherExtension::RegisterListener(platform::Component*, EventID eventID, EventCallback callback) {
    if (EventDispatcher* d = EventDispatcher::Instance()) d->RegisterListener(eventID, std::move(callback));
}

void EventDispatcherExtension::RemoveListener(platform::Component*, EventID eventID, const EventCallback& callback) {
    if (EventDispatcher* d = EventDispatcher::Instance()) d->RemoveListener(eventID, callback);
}

void EventDispatcherExtension::PostEvent(platform::Component*, EventID eventID, const std::any& param) {
    if (EventDispatcher* d = EventDispatcher::Instance()) d->PostEvent(eventID, param);
}

void EventDispatcherExtension::PostEvent(platform::Component*, EventID eventID) {
    if (EventDispatcher* d = EventDispatcher::Instance()) d->PostEvent(eventID, std::any{});
}

void EventDispatcherExtension::PostEvent(platform::Component*, EventID eventID, const std::function<void()>& action) {
    // The action is not run here: a copy travels inside the any, and a listener gets it back by
    // casting to exactly std::function<void()>.
    if (EventDispatcher* d = EventDispatcher::Instance()) d->PostEvent(eventID, std::any(action));
}

}  // namespace Varno::Utilities::EventDispatcher
