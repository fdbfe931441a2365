/*
 * Tick and KillAll have empty bodies, so calling them changes nothing.
 */
#include "platform/TweenManager.h"

namespace platform {

void TweenManager::Tick(float, float) {}
void TweenManager::KillAll(bool) {}

}  // namespace platform
