#pragma once
#include <memory>
#include <string>

namespace QM::GridSystem::Pathfinding {

/// An identity token: a blocker carrying the very same mask as a searcher does not block it.
/// Masks compare by identity only; the name is the asset's, for text and logs.
class PathfindingCullingMask {
public:
    explicit PathfindingCullingMask(std::string name = "PathfindingCullingMask") : name_(std::move(name)) {}
    PathfindingCullingMask(const PathfindingCullingMask&) = delete;
    PathfindingCullingMask& operator=(const PathfindingCullingMask&) = delete;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// Masks are shared assets; holders keep them alive, parameters only point at them.
using CullingMaskAsset = std::shared_ptr<const PathfindingCullingMask>;

}  // namespace QM::GridSystem::Pathfinding
