#pragma once
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Game::Scripts::Popup {
class PopupLose;
class PopupSetting;
class PopupUnlockFeature;
class PopupWin;
}  // namespace Game::Scripts::Popup

namespace Varno::CoinFX::Scripts {
class CoinEffectController;
}
namespace Varno::Controller {
class PopupController;
}

namespace Game::Scripts::Controller {

/// The play scene's screens, authored in code: the HUD, the coin counter, the four popups under
/// the popup controller and the coin fly effect. Canvases, bottom to top: HUD (5), tutorial hint
/// (10), popups (20), coin counter (25, so flying coins are seen landing on it over a popup), the
/// flying coins (30). Every picture is one of assets/sprites/ (made by make-sprites).
class GamePlayUI {
public:
    GamePlayUI() = delete;

    static constexpr int kHudOrder = 5;
    static constexpr int kPopupOrder = 20;
    static constexpr int kCoinCounterOrder = 25;
    static constexpr int kCoinFxOrder = 30;
    /// The settings popup's language buttons, one for each of GameConfig.SystemLanguages.
    static constexpr std::size_t kLanguagesPerRow = 4;

    /// "HUD" canvas: top bar with the reload button, the level label and the settings button; the
    /// timer and the body-car counter below it; the debug level panel at the bottom.
    static platform::GameObject* BuildHud();
    /// "CoinCounter" canvas with a Currency label; answers the coin icon, where won coins fly to.
    static platform::Transform* BuildCoinCounter();
    /// "PopupController" canvas with the four popups under it (inactive until shown), controller
    /// kept with the scene. `coinTarget` is where the win popup's coins fly to.
    static Varno::Controller::PopupController* BuildPopups(platform::Transform* coinTarget);
    /// "CoinFx" canvas with the icons' group and the coin effect controller, kept for the whole run:
    /// made by the first play scene, the running one answered after.
    static Varno::CoinFX::Scripts::CoinEffectController* BuildCoinEffect();

    static Popup::PopupWin* BuildPopupWin(platform::Transform& parent, platform::Transform* coinTarget);
    static Popup::PopupLose* BuildPopupLose(platform::Transform& parent);
    static Popup::PopupUnlockFeature* BuildPopupUnlockFeature(platform::Transform& parent);
    static Popup::PopupSetting* BuildPopupSetting(platform::Transform& parent);
};

}  // namespace Game::Scripts::Controller
