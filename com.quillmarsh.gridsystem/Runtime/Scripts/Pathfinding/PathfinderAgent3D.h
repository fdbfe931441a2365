#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfinderAgent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The path agent for grids of scene objects.
class PathfinderAgent3D
    : public QM::GridSystem::Pathfinding::PathfinderAgent<platform::Ref<platform::GameObject>> {};
