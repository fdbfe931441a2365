#pragma once
#include "platform/render/Renderer.h"

namespace platform {

/// A rigid drawn object (a board, a cell, a gate).
class MeshRenderer : public Renderer {};

}  // namespace platform
