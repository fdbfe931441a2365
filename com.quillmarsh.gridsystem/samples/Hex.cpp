#include "com.quillmarsh.gridsystem/samples/Hex.h"

#include <deque>
#include <set>
#include <utility>

using platform::GameObject;
using platform::Int2;
using platform::Ref;

void Hex::Awake() {
    Ref<platform::Component> self(this);
    HexGridSystem3D::Awake();
    if (!self) return;
    platform::Int2 size = GridSize();
    DrawBFS(size.x / 2, size.y / 2, x);
}

void Hex::DrawBFS(int startX, int startY, int maxRing) {
    Ref<platform::Component> self(this);
    std::deque<std::pair<Int2, int>> queue{{Int2{startX, startY}, 0}};
    std::set<std::pair<int, int>> visited{{startX, startY}};
    while (!queue.empty()) {
        auto [cell, ring] = queue.front();
        queue.pop_front();
        // A start off the grid (a grid without cells) would leave a copy that no cell holds.
        if (ring >= maxRing || !IsInBounds(cell)) continue;
        GameObject* copy =
            prefab.Instantiate(GetWorldPosition(cell.x, cell.y, true), platform::Quat::identity());
        // The copy's own creation hooks may take the grid away.
        if (!self) return;
        AddGridObject(cell.x, cell.y, Ref<GameObject>(copy), true);
        for (Int2 next : GetNeighbors(cell)) {
            Ref<GameObject> held;
            if (visited.count({next.x, next.y}) || TryGetGridObject(next.x, next.y, held)) continue;
            queue.push_back({next, ring + 1});
            visited.insert({next.x, next.y});
        }
    }
}
