#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Game::Scripts {

/// The remote thresholds for adverts, with their defaults. Nothing reads them yet.
class GameRemoteConfig : public platform::Component {
public:
    /// Made on first use on an object "GameRemoteConfig" that survives scene loads.
    static GameRemoteConfig* Instance();

    int32_t LevelShowAdsReward = 50;
    int32_t LevelShowAdsIntern = 10;

private:
    inline static platform::Ref<GameRemoteConfig> _instance;
    inline static platform::Ref<platform::GameObject> _go;
};

}  // namespace Game::Scripts
