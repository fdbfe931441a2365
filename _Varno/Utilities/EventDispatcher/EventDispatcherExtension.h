#pragma once
#include <any>
#include <functional>

#include "_Varno/Utilities/EventDispatcher/EventCallback.h"
#include "_Varno/Utilities/EventDispatcher/EventID.h"

namespace platform {
class Component;
}

namespace Varno::Utilities::EventDispatcher {

/// Shorthands any component can call on itself; they do nothing while no dispatcher can be had
/// (the app is quitting). The component only serves as the receiver of the call.
class EventDispatcherExtension {
public:
    EventDispatcherExtension() = delete;

    static void RegisterListener(platform::Component* listener, EventID eventID, EventCallback callback);
    static void RemoveListener(platform::Component* listener, EventID eventID, const EventCallback& callback);
    static void PostEvent(platform::Component* listener, EventID eventID, const std::any& param);
    /// Posts with no parameter.
    static void PostEvent(platform::Component* sender, EventID eventID);
    /// Posts with the action itself as the parameter (an std::function<void()> inside the any).
    static void PostEvent(platform::Component* sender, EventID eventID, const std::function<void()>& action);
};

}  // namespace Varno::Utilities::EventDispatcher
