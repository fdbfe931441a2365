/*
 * Answers each call from the current World, narrowing its clocks to float; everything except the
 * constant fixedDeltaTime aborts when no world exists. unscaledTime and realtimeSinceStartup read
 * the same clock, which World::Step advances once a frame.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace platform {

float Time::time() { return float(World::Get().gameTime()); }
float Time::deltaTime() { return World::Get().deltaTime(); }
float Time::unscaledTime() { return float(World::Get().realTime()); }
float Time::unscaledDeltaTime() { return World::Get().unscaledDeltaTime(); }
float Time::realtimeSinceStartup() { return float(World::Get().realTime()); }
float Time::timeScale() { return World::Get().timeScale(); }
void Time::setTimeScale(float scale) { World::Get().setTimeScale(scale); }
float Time::fixedDeltaTime() { return World::kFixedDeltaTime; }
int64_t Time::frameCount() { return World::Get().frameCount(); }

}  // namespace platform
