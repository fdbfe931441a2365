#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridCellTraits.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridGizmos.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/core/Transform.h"
#include "platform/math/Int2.h"
#include "platform/math/Vec3.h"

namespace QM::GridSystem {

/// A fixed rectangle of cells addressed by (x, y), each holding a T. Cell (x, y) lives at index
/// y + x·h. The grid references what its cells hold and never destroys it.
///
/// Every operation that another one calls is virtual, so an override takes effect everywhere
/// (the world lookups go through GetGridPosition, the creation step through CreateGridObject).
template <class T>
class GridSystem : public platform::Component {
public:
    /// The authored settings, as a scene or level file sets them before the component wakes.
    struct Settings {
        platform::Int2 gridSize{5, 5};
        float cellSize = 1;
        bool snap = false;
        bool drawGizmos = true;
        bool showGridIndex = false;
    };

    /// Raised by AddGridObject (always) and by RemoveGridObject (inside the grid).
    platform::Signal<> OnGridUpdated;

    GridSystem() = default;
    ~GridSystem() override = default;

    /// Stores authored settings as they stand. The size only shapes the cells at creation (or
    /// through SetUpGrid), so configure before the component wakes.
    void Configure(const Settings& settings) {
        gridSize = settings.gridSize;
        cellSize = settings.cellSize;
        snap = settings.snap;
        drawGizmos = settings.drawGizmos;
        showGridIndex = settings.showGridIndex;
    }
    bool Snap() const { return snap; }
    bool DrawGizmos() const { return drawGizmos; }
    bool ShowGridIndex() const { return showGridIndex; }
    /// The cells; empty before the creation step.
    const std::vector<T>& GridArray() const { return gridArray; }

    virtual platform::Int2 GridSize() const { return gridSize; }
    virtual float CellSize() const { return cellSize; }
    /// Conversions use the new size at once; the cells are not touched.
    virtual void SetCellSize(float value) { cellSize = value; }

    /// The value the creation step puts in cell (x, y): empty here; subclasses fill cells.
    virtual T CreateGridObject(GridSystem<T>& /*gridSystem*/, int /*x*/, int /*y*/) { return T{}; }
    /// Stores value when (x, y) is in the grid; raises OnGridUpdated either way. The value is
    /// not moved, whatever snapToGrid says.
    virtual void AddGridObject(int x, int y, T value, bool /*snapToGrid*/) {
        if (HasCell(x, y)) gridArray[Index(x, y)] = std::move(value);
        OnGridUpdated.Invoke();
    }
    /// Takes the cell's value and leaves it empty; outside the grid the empty value, no event.
    virtual T RemoveGridObject(int x, int y) {
        if (!HasCell(x, y)) return T{};
        T taken = std::move(gridArray[Index(x, y)]);
        gridArray[Index(x, y)] = T{};
        OnGridUpdated.Invoke();
        return taken;
    }
    virtual T GetGridObject(int x, int y) const { return HasCell(x, y) ? gridArray[Index(x, y)] : T{}; }
    virtual bool TryGetGridObject(int x, int y, T& gridObject) const {
        gridObject = GetGridObject(x, y);
        return !GridCellTraits<T>::IsNull(gridObject);
    }
    virtual bool TryGetGridObject(platform::Vec3 worldPosition, T& gridObject) const {
        gridObject = GetGridObject(worldPosition);
        return !GridCellTraits<T>::IsNull(gridObject);
    }
    /// The content of the cell under the position; outside the grid, of the nearest edge cell.
    virtual T GetGridObject(platform::Vec3 worldPosition) const {
        int x = 0, y = 0;
        GetGridPosition(worldPosition, x, y);
        return GetGridObject(x, y);
    }
    /// The centre of the cell under the position (or of the nearest edge cell).
    virtual platform::Vec3 SnapWorldPosition(platform::Vec3 worldPosition) const {
        int x = 0, y = 0;
        GetGridPosition(worldPosition, x, y);
        return GetWorldPosition(x, y, true);
    }
    /// The cell's world position: its centre when snapToGrid is set.
    virtual platform::Vec3 GetWorldPosition(int x, int y, bool snapToGrid) const = 0;
    /// The in-grid cells next to pos, in the grid's own order; a fresh list per call.
    virtual std::vector<platform::Int2> GetNeighbors(platform::Int2 pos) const = 0;
    /// The cell under a world position, clamped into the grid.
    virtual void GetGridPosition(platform::Vec3 worldPosition, int& x, int& y) const = 0;
    virtual T GetGridObject(platform::Int2 pos) const { return GetGridObject(pos.x, pos.y); }
    virtual bool IsInBounds(platform::Int2 pos) const { return InGrid(pos); }
    /// Editor drawing; nothing in play calls it.
    virtual void OnDrawGizmos(GridGizmos& /*gizmos*/) {}

    int ToIndex(int x, int y) const { return y + x * GridSize().y; }
    void FromIndex(int index, int& x, int& y) const {
        int h = GridSize().y;
        // A grid without rows has no index to split; keep the arithmetic defined.
        x = h != 0 ? index / h : 0;
        y = index - x * h;
    }
    /// New size and cell size, and a fresh array of empty cells (no CreateGridObject, no event).
    void SetUpGrid(platform::Int2 size, float cellsize) {
        gridSize = size;
        SetCellSize(cellsize);
        gridArray.assign(CellCount(size), T{});
    }
    int GetRowCount() const { return GridSize().x; }
    int GetColumnCount() const { return GridSize().y; }
    platform::Int2 GetGridPosition(platform::Vec3 worldPosition) const {
        int x = 0, y = 0;
        GetGridPosition(worldPosition, x, y);
        return {x, y};
    }
    /// The centre of the cell.
    platform::Vec3 GetWorldPosition(platform::Int2 vector2Int) const {
        return GetWorldPosition(vector2Int.x, vector2Int.y, true);
    }

protected:
    /// The creation step: builds the cells through CreateGridObject, grid x outer, grid y inner.
    /// An override that replaces it calls it itself.
    void Awake() override {
        platform::Int2 size = GridSize();
        gridArray.assign(CellCount(size), T{});
        if (gridArray.empty()) return;
        platform::Ref<platform::Component> self(this);
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                T value = CreateGridObject(*this, x, y);
                // A cell's creation may make objects whose own creation hooks take the grid away.
                if (!self) return;
                size_t index = Index(x, y);
                if (index < gridArray.size()) gridArray[index] = std::move(value);
            }
        }
    }

    /// The in-grid test against GridSize at the time of the call.
    bool InGrid(platform::Int2 pos) const {
        platform::Int2 size = GridSize();
        return pos.x >= 0 && pos.x < size.x && pos.y >= 0 && pos.y < size.y;
    }
    /// In the grid and backed by the array (a subclass may report a size the array does not have).
    bool HasCell(int x, int y) const { return InGrid({x, y}) && Index(x, y) < gridArray.size(); }

    /// A sphere of radius 0.1·cs at the centre of every cell that holds something.
    void DrawFilledCells(GridGizmos& gizmos) const {
        platform::Int2 size = GridSize();
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                if (HasCell(x, y) && !GridCellTraits<T>::IsNull(gridArray[Index(x, y)]))
                    gizmos.DrawSphere(GetWorldPosition(x, y, true), 0.1f * CellSize());
    }
    platform::Vec3 GridOrigin() const { return transform().position(); }
    /// A cell coordinate already floored or rounded, clamped to [0, count − 1]. Non-finite values
    /// end as 0; clamping before the integer conversion keeps huge values defined.
    static int ClampToCells(double value, int count) {
        if (!std::isfinite(value) || value <= 0) return 0;
        double top = count > 0 ? count - 1 : 0;
        return value >= top ? static_cast<int>(top) : static_cast<int>(value);
    }

    platform::Int2 gridSize{5, 5};
    float cellSize = 1;
    bool snap = false;  // authored only: no operation reads it
    bool drawGizmos = true;
    bool showGridIndex = false;  // authored only: no operation reads it
    std::vector<T> gridArray;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(ToIndex(x, y)); }
    static size_t CellCount(platform::Int2 size) {
        if (size.x <= 0 || size.y <= 0) return 0;
        return static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
    }
};

}  // namespace QM::GridSystem
