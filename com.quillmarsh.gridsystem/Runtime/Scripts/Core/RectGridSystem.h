#pragma once
#include <array>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem.h"

namespace QM::GridSystem {

/// A grid of square cells with the eight-neighbourhood.
template <class T>
class RectGridSystem : public GridSystem<T> {
public:
    /// Sides first (up, down, right, left), then the diagonals.
    static constexpr std::array<platform::Int2, 8> directionsWithNeighbours{
        {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    static constexpr std::array<platform::Int2, 4> directions{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

    using GridSystem<T>::GetNeighbors;

    /// The in-grid cells among the eight around pos, in table order; contents are not looked at.
    std::vector<platform::Int2> GetNeighbors(platform::Int2 pos) const override {
        return Collect(pos, directionsWithNeighbours);
    }
    /// As above, over the four sides only when includeDiagonals is false.
    virtual std::vector<platform::Int2> GetNeighbors(platform::Int2 pos, bool includeDiagonals) const {
        return includeDiagonals ? Collect(pos, directionsWithNeighbours) : Collect(pos, directions);
    }

private:
    template <size_t N>
    std::vector<platform::Int2> Collect(platform::Int2 pos,
                                        const std::array<platform::Int2, N>& steps) const {
        std::vector<platform::Int2> out;
        out.reserve(N);
        for (platform::Int2 step : steps)
            if (this->InGrid(pos + step)) out.push_back(pos + step);
        return out;
    }
};

}  // namespace QM::GridSystem
