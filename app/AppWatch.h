#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/io/JsonWriter.h"

namespace Varno::BoxBase {
class BasePopup;
}

/// Watches a running app for the dump of a headless run: which popups came up, in order.
class AppWatch {
public:
    struct Shown {
        /// The popup's object ("PopupWin", "PopupLose", "PopupUnlockFeature", "PopupSetting").
        std::string name;
        /// Its title as shown ("Time's Up"), or empty when it has none.
        std::string title;
    };

    /// After each frame: notes every popup of the popup controller that is shown now and was not at
    /// the last look (a popup shown and hidden again within one frame was never seen).
    void Look();
    const std::vector<Shown>& shown() const { return shown_; }

    /// Writes "scene" (the active scene's name or null), "popups" (what Look saw come up, in order)
    /// and "userData" (the stored "UserData" document, or null) into an open JSON object.
    void Write(platform::JsonWriter& w) const;

private:
    struct Seen {
        platform::Ref<Varno::BoxBase::BasePopup> popup;
        bool up = false;
    };
    std::vector<Seen> seen_;
    std::vector<Shown> shown_;
};
