#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "_Game/Scripts/ColorType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"
#include "platform/math/Vec3.h"

namespace platform {
class Animator;
class SkinnedMeshRenderer;
class Transform;
}  // namespace platform

namespace Game::Scripts {
class PosCharacter;
class TrainBody;
}  // namespace Game::Scripts

namespace Game::Scripts::Grid {
class Board;
class ExitRoutes;
class SmallCell;
}  // namespace Game::Scripts::Grid

namespace Game::Scripts::GamePlay {

/// A passenger of one colour waiting on a small cell of a board. A stopped train of its colour
/// asks it for a route (GetPath), and sends it along the route into a seat (MovePath).
class Character : public platform::Component {
public:
    using Path = std::vector<platform::Ref<Grid::SmallCell>>;

    Scripts::ColorType ColorType() const { return colorType; }
    Grid::SmallCell* CellCharacter() const;
    platform::Int2 Position() const { return position; }
    Grid::Board* BoardCharacter() const;
    const std::vector<platform::Ref<Character>>& CharactersNeighbors() const { return charactersNeighbors; }
    platform::SkinnedMeshRenderer* MeshRenderer() const;
    platform::Animator* GetAnimator() const;

    /// A seat has been given to this passenger.
    bool HasTrain = false;
    /// The passenger still waits inside a portal.
    bool IsInPortal = false;

    void Awake() override;
    // Overridable, in slot order.
    void Start() override {}
    virtual void SetCellCharacter(Grid::SmallCell* cell, platform::Int2 pos, Grid::Board* board);
    /// Also takes the colour and its material.
    virtual void SetCellCharacter(Grid::SmallCell* cell, platform::Int2 pos, Grid::Board* board, Scripts::ColorType color);
    /// Leaves its cell for a walk: the cell is free again, the passenger detached at scale 1.
    virtual void PrepareMove();
    /// Walks the path (or jumps straight in for a path of one cell or none) and jumps into the
    /// seat of the body car; onSeated runs once it has landed.
    virtual void MovePath(const Path& path, PosCharacter* seat, TrainBody* trainBody, std::function<void()> onSeated);

    /// The renderer shows the colour's material.
    virtual void LoadMaterial();
    void UpdateCharacterNeighbors(const std::vector<Character*>& characters);
    /// The route to a train through one of the end cells, followed by the aligned exit cell; empty
    /// while the cell is locked by ice, without a free end cell or without a route.
    Path GetPath(const std::vector<platform::Int2>& posEnd, const std::vector<platform::Int2>& posExit) const;
    /// The same route to the routes' end and exit cells, through their searches from the ends.
    Path GetPath(Grid::ExitRoutes& routes) const;
    /// The cells ordered by world distance from the passenger, equal distances in list order;
    /// positions without a small cell go last.
    std::vector<platform::Int2> SortPosEnd(const std::vector<platform::Int2>& cells) const;
    /// The passenger's own cell when it is an end cell, else every free end cell, without repeats.
    std::pair<bool, std::vector<platform::Int2>> GetValidEndPositions(const std::vector<platform::Int2>& possibleEnds) const;
    /// Back on its cell when no seat could be had.
    void SetBackCell();
    /// Length of the polyline from the passenger through the waypoints.
    float CalculateTotalDistance(const std::vector<platform::Vec3>& waypoints) const;

    /// Authoring: the colour, renderer and animator of the passenger's template.
    void Author(Scripts::ColorType color, platform::SkinnedMeshRenderer* renderer, platform::Animator* animator);

protected:
    Scripts::ColorType colorType = Scripts::ColorType::None;
    platform::Ref<Grid::SmallCell> cellCharacter;
    platform::Int2 position;
    platform::Ref<Grid::Board> boardCharacter;
    platform::Ref<platform::SkinnedMeshRenderer> meshRenderer;
    platform::Ref<platform::Animator> animator;
    std::vector<platform::Ref<Character>> charactersNeighbors;
    platform::Ref<platform::Transform> _transform;

private:
    using FirstWalk = std::function<std::pair<int, Path>(platform::Int2 start, const std::vector<platform::Int2>& ends)>;
    Path Route(const std::vector<platform::Int2>& posEnd, const std::vector<platform::Int2>& posExit,
               const FirstWalk& firstWalk) const;
    void JumpToSeat(PosCharacter* seat, std::function<void()> onSeated);
};

}  // namespace Game::Scripts::GamePlay
