/*
 * Records which popups come up while the app runs and writes them as JSON with the active scene's
 * name and the stored user data. Look compares each popup with the state kept from the previous
 * call and logs the change from down to up; Write changes none of this and reads the scene and the
 * store at the moment it is called.
 */
#include "AppWatch.h"

#include <algorithm>

#include "_Varno/BoxBase/BasePopup.h"
#include "_Varno/Controller/PopupController.h"
#include "_Varno/Utilities/VString.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Resources.h"
#include "platform/io/KeyValueStore.h"
#include "platform/ui/TextBase.h"

namespace {

/// The text of the popup's object named "Title", else empty.
std::string TitleOf(Varno::BoxBase::BasePopup& popup) {
    for (platform::TextBase* t : popup.gameObject().GetComponentsInChildren<platform::TextBase>(true))
        if (t->gameObject().name() == "Title") return t->text();
    return {};
}

}  // namespace

void AppWatch::Look() {
    // Runs before the controller check, so entries whose popup is gone are dropped even when there
    // is no controller.
    std::erase_if(seen_, [](const Seen& s) { return !s.popup; });
    auto* controller = Varno::Controller::PopupController::Instance();
    if (!controller) return;
    for (const auto& ref : controller->popups()) {
        Varno::BoxBase::BasePopup* popup = ref.get();
        if (!popup) continue;
        auto it = std::find_if(seen_.begin(), seen_.end(), [popup](const Seen& s) { return s.popup.get() == popup; });
        // A new entry starts as down, so a popup already up when first met is logged too.
        if (it == seen_.end()) it = seen_.insert(seen_.end(), Seen{popup, false});
        const bool up = popup->IsShow() && popup->gameObject().activeInHierarchy();
        // Up, up, down, up over four looks logs two entries, at the first and the fourth.
        if (up && !it->up) shown_.push_back({popup->gameObject().name(), TitleOf(*popup)});
        it->up = up;
    }
}

void AppWatch::Write(platform::JsonWriter& w) const {
    w.Key("scene");
    if (platform::Scene* scene = platform::World::Get().scenes().GetActiveScene())
        w.String(scene->name());
    else
        w.Null();
    w.Key("popups").BeginArray();
    for (const Shown& s : shown_) w.BeginObject().Key("name").String(s.name).Key("title").String(s.title).EndObject();
    w.EndArray();
    w.Key("userData");
    const std::string stored =
        platform::KeyValueStore::Current().GetString(Varno::Utilities::VString::PLAYER_PREF_USER_DATA, "");
    // Nothing stored skips the parser; that and a failed parse both end as null.
    auto doc = stored.empty() ? std::nullopt
                              : platform::Resources::ParseOrderedJson(stored, Varno::Utilities::VString::PLAYER_PREF_USER_DATA);
    if (doc)
        w.Json(*doc);
    else
        w.Null();
}
