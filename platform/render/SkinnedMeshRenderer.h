#pragma once
#include "platform/render/Renderer.h"

namespace platform {

/// A drawn object bent by its animator (a passenger, a train car): headless, the same model as a
/// mesh renderer, kept a type of its own so lookups can tell them apart.
class SkinnedMeshRenderer : public Renderer {};

}  // namespace platform
