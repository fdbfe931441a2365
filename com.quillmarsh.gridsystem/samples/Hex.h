#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/HexGridSystem3D.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

/// The ring-fill demo: at creation it fills the cells within `x` − 1 steps of the centre cell with
/// copies of a template.
class Hex : public QM::GridSystem::HexGridSystem3D<platform::Ref<platform::GameObject>> {
public:
    /// The template copied into every filled cell.
    platform::Prefab prefab;
    /// Rings to fill, the centre cell being the first.
    int x = 0;

    /// Breadth-first from the start cell: each cell reached in fewer than maxRing steps gets a copy,
    /// unless the grid already holds an object there. A start outside the grid fills nothing.
    void DrawBFS(int startX, int startY, int maxRing);

protected:
    void Awake() override;
};
