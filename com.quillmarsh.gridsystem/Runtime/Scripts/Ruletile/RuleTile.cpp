/*
 * Picks a template and a quarter turn by matching a cell's neighbourhood against a fixed table.
 * GetPrefabForPosition looks up the eight neighbours, packs them into two bit sets, one for sides
 * and one for diagonals, and finds the row with the same pair; Rotation then makes a quaternion of
 * that row's turn. The table relies on diagonals without both adjoining sides being dropped first,
 * since an unfiltered pair could match no row.
 */
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/RuleTile.h"

#include <array>
#include <cstdint>

namespace QM::GridSystem::Ruletile {

namespace {

// Occupied sides and counted diagonals, as bits.
constexpr uint8_t U = 1, D = 2, L = 4, R = 8;
// These reuse the values of the side bits (U and UL are both 1), so sides and diagonals must stay
// in separate bytes.
constexpr uint8_t UL = 1, UR = 2, DL = 4, DR = 8;
constexpr uint8_t All = U | D | L | R;

// Turns run clockwise seen from above. singleEdgePrefab is drawn with its neighbour below, so
// Quarter brings that neighbour to the left, Half above and BackQuarter to the right.
enum class Turn : uint8_t { None, Quarter, Half, BackQuarter };

struct Row {
    uint8_t sides;
    uint8_t diagonals;
    // A pointer to member rather than a template, so one constexpr table serves all RuleTile
    // objects and the template is read from the instance at lookup.
    platform::Prefab RuleTile::*prefab;
    Turn turn;
};

using T = RuleTile;
constexpr Turn N = Turn::None, Q = Turn::Quarter, H = Turn::Half, B = Turn::BackQuarter;

// Every one of the 256 neighbourhoods falls in exactly one row once the diagonals that lack one of
// their two sides are dropped.
constexpr std::array<Row, 47> kRows{{
    {0, 0, &T::singlePrefab, N},
    {U, 0, &T::singleEdgePrefab, H},
    {D, 0, &T::singleEdgePrefab, N},
    {L, 0, &T::singleEdgePrefab, Q},
    {R, 0, &T::singleEdgePrefab, B},
    {U | D, 0, &T::edgeWith2SidePrefab, Q},
    {U | L, 0, &T::cornerPrefabWithCorner, H},
    {U | L, UL, &T::cornerPrefab, H},
    {D | L, 0, &T::cornerPrefabWithCorner, Q},
    {D | L, DL, &T::cornerPrefab, Q},
    {U | R, 0, &T::cornerPrefabWithCorner, B},
    {U | R, UR, &T::cornerPrefab, B},
    {D | R, 0, &T::cornerPrefabWithCorner, N},
    {D | R, DR, &T::cornerPrefab, N},
    {L | R, 0, &T::edgeWith2SidePrefab, N},
    {U | D | L, 0, &T::edgePrefabWith2Diagonal, B},
    {U | D | L, UL, &T::edgePrefabWith1DiagonalL, B},
    {U | D | L, DL, &T::edgePrefabWith1DiagonalR, B},
    {U | D | L, UL | DL, &T::edgePrefab, B},
    {U | D | R, 0, &T::edgePrefabWith2Diagonal, Q},
    {U | D | R, UR, &T::edgePrefabWith1DiagonalR, Q},
    {U | D | R, DR, &T::edgePrefabWith1DiagonalL, Q},
    {U | D | R, UR | DR, &T::edgePrefab, Q},
    {U | L | R, 0, &T::edgePrefabWith2Diagonal, N},
    {U | L | R, UL, &T::edgePrefabWith1DiagonalR, N},
    {U | L | R, UR, &T::edgePrefabWith1DiagonalL, N},
    {U | L | R, UL | UR, &T::edgePrefab, N},
    {D | L | R, 0, &T::edgePrefabWith2Diagonal, H},
    {D | L | R, DL, &T::edgePrefabWith1DiagonalL, H},
    {D | L | R, DR, &T::edgePrefabWith1DiagonalR, H},
    {D | L | R, DL | DR, &T::edgePrefab, H},
    {All, 0, &T::crossPrefab, N},
    {All, UL, &T::invertedTopThreePrefab, H},
    {All, UR, &T::invertedTopThreePrefab, B},
    {All, DL, &T::invertedTopThreePrefab, Q},
    {All, DR, &T::invertedTopThreePrefab, N},
    {All, UL | UR, &T::invertedTopPrefab, H},
    {All, UL | DL, &T::invertedTopPrefab, Q},
    {All, UR | DL, &T::slashPrefab, N},
    {All, UL | DR, &T::slashPrefab, Q},
    {All, UR | DR, &T::invertedTopPrefab, B},
    {All, DL | DR, &T::invertedTopPrefab, N},
    {All, UL | UR | DL, &T::invertedCornerPrefab, H},
    {All, UL | UR | DR, &T::invertedCornerPrefab, B},
    {All, UL | DL | DR, &T::invertedCornerPrefab, Q},
    {All, UR | DL | DR, &T::invertedCornerPrefab, N},
    {All, UL | UR | DL | DR, &T::centerPrefab, N},
}};

platform::Quat Rotation(Turn turn) {
    // Euler yaw in single-precision radians: 1.5707964, 3.1415927, −1.5707964.
    switch (turn) {
        case Turn::Quarter:
            return platform::Quat::EulerRadians(0, 1.5707964f, 0);
        case Turn::Half:
            return platform::Quat::EulerRadians(0, 3.1415927f, 0);
        case Turn::BackQuarter:
            return platform::Quat::EulerRadians(0, -1.5707964f, 0);
        case Turn::None:
            break;
    }
    return platform::Quat::identity();
}

}  // namespace

RuleTilePrefabResult RuleTile::GetPrefabForPosition(int x, int y, const PlacedTiles& placedTiles,
                                                    const SelectedCells& selectedCells) const {
    // Only the key is tested, so a placed entry counts even if its reference is empty.
    auto hasTile = [&](int cx, int cy) {
        platform::Int2 pos{cx, cy};
        return placedTiles.contains(pos) || selectedCells.contains(pos);
    };
    // All eight are always asked, in this order.
    bool up = hasTile(x, y + 1), down = hasTile(x, y - 1), left = hasTile(x - 1, y),
         right = hasTile(x + 1, y);
    bool upLeft = hasTile(x - 1, y + 1), upRight = hasTile(x + 1, y + 1);
    bool downLeft = hasTile(x - 1, y - 1), downRight = hasTile(x + 1, y - 1);

    // With up, left, upLeft and downLeft occupied, sides is 1 | 4 = 5 and diagonals is 1: downLeft
    // is dropped because down is empty. That matches {U | L, UL}, cornerPrefab turned by Half.
    uint8_t sides = (up ? U : 0) | (down ? D : 0) | (left ? L : 0) | (right ? R : 0);
    // A diagonal counts only between two occupied sides.
    uint8_t diagonals = (upLeft && up && left ? UL : 0) | (upRight && up && right ? UR : 0) |
                        (downLeft && down && left ? DL : 0) | (downRight && down && right ? DR : 0);
    // No two rows share a pair, so their order does not affect the result. The seven side sets
    // without a corner have one row each, the four corners two, the four three-sided sets four and
    // the full set sixteen: 7 + 8 + 16 + 16 = 47.
    for (const Row& row : kRows)
        if (row.sides == sides && row.diagonals == diagonals) return {this->*row.prefab, Rotation(row.turn)};
    return {};  // not reached: the table covers every neighbourhood
}

}  // namespace QM::GridSystem::Ruletile
