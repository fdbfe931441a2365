#pragma once
#include <cstdint>

namespace Game::Scripts {

/// Authored train settings kept by the scene's train controller; nothing reads them in play.
struct ConfigTrain {
    int32_t ConfigCountBody = 0;
    int32_t ConfigCountIce = 0;
};

}  // namespace Game::Scripts
