#pragma once
#include <any>
#include <map>
#include <vector>

#include "_Varno/Utilities/EventDispatcher/EventCallback.h"
#include "_Varno/Utilities/EventDispatcher/EventID.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Varno::Utilities::EventDispatcher {

/// App-wide publish and subscribe by event kind. Callbacks run synchronously inside PostEvent.
class EventDispatcher : public platform::Component {
public:
    /// The dispatcher: an existing one from the loaded scenes, else a new surviving
    /// "Singleton - EventDispatcher" object. Null once the app is quitting.
    static EventDispatcher* Instance();
    /// Whether a dispatcher exists; never creates one.
    static bool HasInstance();

    /// Appends a callback; the same callback registered twice runs twice.
    void RegisterListener(EventID eventID, EventCallback callback);
    /// Calls every callback of the kind, in the order they were added. A kind whose callbacks were all
    /// removed leaves the map at its next post.
    void PostEvent(EventID eventID, const std::any& param = {});
    /// Removes the last occurrence of the callback; the kind stays, possibly with no callback.
    void RemoveListener(EventID eventID, const EventCallback& callback);

    /// Whether the kind is in the map (it may hold no callback).
    bool HasKey(EventID eventID) const { return _listeners.contains(eventID); }
    size_t ListenerCount(EventID eventID) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void ClearAllListener();

    inline static platform::Ref<EventDispatcher> _instance;
    std::map<EventID, std::vector<EventCallback>> _listeners;
};

}  // namespace Varno::Utilities::EventDispatcher
