/*
 * Creates the config component on the first request and hands out the same one while its reference
 * holds.
 */
#include "_Varno/RemoveConfig/GameRemoteConfig.h"

namespace Game::Scripts {

GameRemoteConfig* GameRemoteConfig::Instance() {
    if (!_instance) {
        platform::GameObject* go = platform::GameObject::Create("GameRemoteConfig");
        platform::GameObject::DontDestroyOnLoad(go);
        _go = go;
        _instance = go->AddComponent<GameRemoteConfig>();
    }
    return _instance.get();
}

}  // namespace Game::Scripts
