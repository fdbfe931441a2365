/*
 * Show runs the win sequence as a chain of delayed steps: the bar and its number move from the old
 * progress to the new, the coin pops, and the end of that pop calls AddCoin. AddCoin wraps
 * AdvanceAndReward in one change of the user data, and the reward's callback then brings in the
 * next-level button. Show must read the saved level before that change, because the bar is
 * computed from the level just won. Callbacks that can run after Show returns hold a Ref and test
 * it, as the popup may be gone by then.
 */
#include "_Game/Scripts/Popup/PopupWin.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "_Game/Scripts/Data/DataLevels.h"
#include "_Game/Scripts/Data/SpriteAssets.h"
#include "_Varno/CoinFX/Scripts/CoinEffectController.h"
#include "_Varno/Controller/CurrencyController.h"
#include "_Varno/Controller/SceneController.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Utilities/VString.h"
#include "platform/io/Log.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Popup {

using platform::Ref;
using Varno::DataScripts::GameConfig;

void PopupWin::Start() {
    BasePopup::Start();
    if (platform::Button* next = btnNextLevel.get()) next->onClick.AddListener(*this, [this] { OnClickNextLevel(); });
}

bool PopupWin::TryGetSegmentRange(int level, int& start, int& end) {
    // An empty range is set first, so both early refusals below leave start 1 and end 0 for the
    // caller.
    start = 1;
    end = 0;
    const GameConfig& config = GameConfig::Instance();
    if (config.FeatureInfos.empty() || level <= 0) return false;
    return config.TryGetBand(level, start, end);
}

void PopupWin::SetFillText(int value, int total) {
    if (platform::TextBase* t = txtFill.get()) t->setText(std::to_string(value) + "/" + std::to_string(total));
}

void PopupWin::Show() {
    const int level = Varno::Data::DataManager::Instance().UserData().CurrentLevel();
    if (platform::Transform* c = coin.get()) c->setLocalScale(platform::Vec3::zero());
    // The button is off until showNext brings it in, which happens after PrepareNextLevel; a click
    // then loads the scene with the progress already advanced.
    ActivateObject(btnNextLevel.get(), false);

    const Varno::DataScripts::FeatureInfo* feature = GameConfig::Instance().GetFeatureForLevel(level);
    // A copy is kept, so the icon lookup below does not depend on the config's pointer.
    featureInfo = feature ? std::optional(*feature) : std::nullopt;
    if (!featureInfo) ActivateObject(objUnlock.get(), false);

    BasePopup::Show();
    if (platform::ParticleSystem* p = particle.get()) p->Play();

    float delay = kDelayWithout;
    int start = 1, end = 0;
    if (featureInfo && TryGetSegmentRange(level, start, end)) {
        // Levels count as done within the band. For a band of 5 to 9 and level 7 won, segLen is 5,
        // before is 2 and after is 3, so the bar goes from 0.4 to 0.6. Winning level 9 gives 4 and
        // 5, a full bar.
        const int segLen = std::max(end - start + 1, 1);
        const int before = std::clamp(level - start, 0, segLen);
        const int after = std::clamp(level + 1 - start, 0, segLen);
        if (platform::Image* fill = imgFill.get()) fill->setFillAmount(static_cast<float>(before) / segLen);
        SetFillText(before, segLen);
        ActivateObject(objUnlock.get(), true);
        if (platform::Image* icon = imgIcon.get()) icon->setSprite(Data::SpriteAssets::Named(featureInfo->icon));

        if (platform::Image* fill = imgFill.get()) {
            // A fill tween from an earlier Show has this image as its target; it is ended so that
            // two tweens don't write the same amount.
            platform::Tweens::Kill(fill);
            Ref<platform::Image> f(fill);
            platform::Tweens::To<float>([f] { return f ? f->fillAmount() : 0.0f; },
                                        [f](float v) {
                                            if (platform::Image* img = f.get()) img->setFillAmount(v);
                                        },
                                        static_cast<float>(after) / segLen, kFillDuration)
                .SetEase(platform::Ease::OutCubic)
                .SetTarget(fill);
        }
        // The getter and setter share this number on the heap because the tween outlives Show's
        // locals.
        auto number = std::make_shared<float>(static_cast<float>(before));
        Ref<PopupWin> self(this);
        platform::Tweens::To<float>([number] { return *number; },
                                    [number, self, segLen](float v) {
                                        *number = v;
                                        // Rounding down keeps the old count on screen until the
                                        // tween arrives: from 2 to 3 the text stays 2/5 and turns
                                        // 3/5 only at the end value.
                                        if (PopupWin* p = self.get())
                                            p->SetFillText(static_cast<int>(std::floor(v)), segLen);
                                    },
                                    static_cast<float>(after), kFillDuration)
            .SetEase(platform::Ease::Linear)
            .SetTarget(this);
        // The bar takes 0.25 s, so a wait of 0.5 s lets it finish before the coin pops.
        delay = kDelayWithProgress;
    }

    platform::Tweens::DelayedCall(delay, [self = Ref<PopupWin>(this)] {
        PopupWin* p = self.get();
        if (!p) return;
        platform::Transform* c = p->coin.get();
        // With no coin to pop there is no end of an effect to wait for, so the progress and reward
        // are applied directly.
        if (!c) {
            p->AddCoin();
            return;
        }
        EffectObject(&c->gameObject(), [self] {
            if (PopupWin* q = self.get()) q->AddCoin();
        });
    })
        .SetUpdate(true)
        .SetTarget(this);
}

void PopupWin::AddCoin() {
    // The next level and its reward are saved together: a stop between two writes would keep the
    // level and lose the reward.
    Varno::Data::DataManager::Instance().ChangeUserData([this] { AdvanceAndReward(); });
}

void PopupWin::AdvanceAndReward() {
    // The level advances before any reward branch, so the paths that pay nothing still move the
    // player on.
    Varno::Data::DataManager::Instance().UserData().PrepareNextLevel(Data::DataLevels::Instance().TotalLevel());
    const int reward = GameConfig::Instance().CoinReward;
    auto showNext = [self = Ref<PopupWin>(this)] {
        if (PopupWin* p = self.get()) EffectObject(p->btnNextLevel.get());
    };
    auto* currencies = Varno::Controller::CurrencyController::Instance();
    if (!currencies) {
        // Nothing can credit the reward: the player must still be able to go on.
        platform::Log::Error("PopupWin: no currency controller; the coin reward is not paid");
        showNext();
        return;
    }
    if (reward < 1) {
        // No coin flies for nothing, so no landing would ever bring the button: bring it now.
        currencies->AddCoin(reward, coin.get(), currency.get());
        showNext();
        return;
    }
    platform::Transform* from = coin.get();
    platform::Transform* to = currency.get();
    if (from && to) {
        currencies->AddCoin(reward, from, to, showNext);
    } else {
        // A missing end falls back to a position: no source starts the coins at the world origin,
        // and no target makes them end where they began. The credit and its callback are still
        // requested.
        const platform::Vec3 a = from ? from->position() : platform::Vec3::zero();
        const platform::Vec3 b = to ? to->position() : a;
        currencies->AddCoin(reward, a, b, showNext);
    }
}

void PopupWin::OnClickNextLevel() {
    if (auto* coins = Varno::CoinFX::Scripts::CoinEffectController::Instance()) coins->DesSpawnEffect();
    if (auto* scenes = Varno::Controller::SceneController::Instance())
        scenes->LoadScene(Varno::Utilities::VString::GAME_PLAY);
    Hide();
}

}  // namespace Game::Scripts::Popup
