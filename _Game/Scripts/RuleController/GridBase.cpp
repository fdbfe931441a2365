#include "_Game/Scripts/RuleController/GridBase.h"

#include <cmath>

#include "_Game/Scripts/Grid/CellBase.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shape.h"

namespace Game::Scripts {

using platform::Int2;
using platform::Vec3;

namespace {

/// The point in the frame's own axes. The frame's own step is done in double on its normalised
/// rotation and rounded to float once: a quarter turn of float quaternions makes half a cell
/// 0.5000000596, which would round away from the even cell.
Vec3 IntoFrame(const platform::Transform& frame, Vec3 worldPos) {
    const Vec3 p = frame.parent() ? frame.parent()->InverseTransformPoint(worldPos) : worldPos;
    const Vec3 o = frame.localPosition();
    const platform::Quat q = frame.localRotation();
    const double n = std::sqrt(double{q.x} * q.x + double{q.y} * q.y + double{q.z} * q.z + double{q.w} * q.w);
    if (n == 0) return p - o;
    // The inverse turn: v + 2w(u x v) + u x 2(u x v), with u = -(x, y, z).
    const double ux = -q.x / n, uy = -q.y / n, uz = -q.z / n, w = q.w / n;
    const double vx = double{p.x} - o.x, vy = double{p.y} - o.y, vz = double{p.z} - o.z;
    const double tx = 2 * (uy * vz - uz * vy), ty = 2 * (uz * vx - ux * vz), tz = 2 * (ux * vy - uy * vx);
    const double r[3] = {vx + w * tx + (uy * tz - uz * ty), vy + w * ty + (uz * tx - ux * tz),
                         vz + w * tz + (ux * ty - uy * tx)};
    const Vec3 s = frame.localScale();
    auto unscale = [](double v, float scale) { return scale == 0 ? 0.0f : static_cast<float>(v) / scale; };
    return {unscale(r[0], s.x), unscale(r[1], s.y), unscale(r[2], s.z)};
}

}  // namespace

Int2 GridBase::GetCellFromWorld(Vec3 worldPos) const {
    const Vec3 local = IntoFrame(Container(), worldPos);
    const float cs = CellSize();
    return {platform::Mathf::RoundToInt(local.x / cs), platform::Mathf::RoundToInt(local.y / cs)};
}

Vec3 GridBase::GetWorldPositionCell(Vec3 worldPos) const { return GetWorldCenterOfCell(GetCellFromWorld(worldPos)); }

Vec3 GridBase::GetWorldCenterOfCell(Int2 cell) const { return GetWorldPosition(cell.x, cell.y, true); }

Grid::CellBase* GridBase::GetCell(Int2 pos) const {
    for (const PlacedTile& entry : placedTileList()) {
        if (entry.position != pos) continue;
        if (platform::GameObject* tile = entry.tile.get())
            if (auto* cell = tile->GetComponent<Grid::CellBase>()) return cell;
    }
    return nullptr;
}

bool GridBase::HasRail(Int2 cell) const { return _railCount.contains(cell); }

void GridBase::RemoveRail(Int2 cell) {
    for (size_t i = placedRailList.size(); i-- > 0;) {
        if (placedRailList[i].position != cell) continue;
        placedRailList.erase(placedRailList.begin() + static_cast<std::ptrdiff_t>(i));
        if (auto it = _railCount.find(cell); it != _railCount.end() && --it->second <= 0) _railCount.erase(it);
        ShapeTrack(cell);
        return;
    }
}

int GridBase::TrackMask(Int2 cell) const {
    // Bits in the rail's own axes (local x = grid x, local z = grid y): ahead, right, behind, left.
    return (HasRail(cell + Int2::up()) ? 1 : 0) | (HasRail(cell + Int2::right()) ? 2 : 0) |
           (HasRail(cell + Int2::down()) ? 4 : 0) | (HasRail(cell + Int2::left()) ? 8 : 0);
}

void GridBase::ShapeTrack(Int2 cell) {
    // A rail's piece follows its neighbours, so the cell's and the four around it may change.
    for (Int2 at : {cell, cell + Int2::up(), cell + Int2::right(), cell + Int2::down(), cell + Int2::left()})
        for (const PlacedTile& entry : placedRailList)
            if (entry.position == at)
                if (platform::GameObject* rail = entry.tile.get())
                    if (auto* renderer = rail->GetComponent<platform::MeshRenderer>())
                        renderer->setArt("track", TrackMask(at));
}

void GridBase::AuthorGrid(const Settings& settings) {
    Configure(settings);
    platform::Transform& root = transform();
    // Local offsets from the grid's own position: the level may be moved after it is built.
    const float cs = settings.cellSize;
    const Vec3 cell00{(0.5f - static_cast<float>(settings.gridSize.x) * 0.5f) * cs, 0,
                      (0.5f - static_cast<float>(settings.gridSize.y) * 0.5f) * cs};
    auto child = [&root](const char* name) -> platform::Transform& {
        platform::Transform* t = root.Find(name);
        return t ? *t : platform::GameObject::Create(name, &root)->transform();
    };
    platform::Transform& container = child("Tiles");
    container.setLocalPosition(cell00);
    container.setLocalRotation(platform::Quat::Euler(90, 0, 0));  // local y along world Z
    SetContainer(&container);
    parentRail = &child("Rails");
    parentObstacles = &child("Obstacles");
}

void GridBase::AuthorRail(Int2 cell) {
    if (!parentRail) parentRail = &platform::GameObject::Create("Rails", &transform())->transform();
    static const auto material = platform::Material::Create("Rail", platform::Color::FromBytes(92, 84, 78));
    platform::GameObject* rail = platform::GameObject::Create(cell.ToString(), parentRail.get());
    const float cs = CellSize();
    const Int2 size = GridSize();
    rail->transform().setLocalPosition({(static_cast<float>(cell.x) + 0.5f - static_cast<float>(size.x) * 0.5f) * cs,
                                        0, (static_cast<float>(cell.y) + 0.5f - static_cast<float>(size.y) * 0.5f) * cs});
    auto* renderer = rail->AddComponent<platform::MeshRenderer>();
    renderer->setShape(platform::Shape::Box({0.9f * cs, 0.05f * cs, 0.9f * cs}));
    renderer->setMaterial(material);
    placedRailList.push_back({cell, platform::Ref<platform::GameObject>(rail)});
    ++_railCount[cell];
    ShapeTrack(cell);
}

}  // namespace Game::Scripts
