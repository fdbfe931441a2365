#pragma once
#include <array>
#include <cmath>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem.h"

namespace QM::GridSystem {

/// A hexagonal grid in the world's XZ plane, its cells kept in the same w × h rectangle of offset
/// coordinates as the square grids. Flat-top hexagons stand in columns with odd columns half a
/// cell further along +Z; pointy-top hexagons lie in rows with odd rows half a cell along +X.
template <class T>
class HexGridSystem3D : public GridSystem<T> {
public:
    enum class HexOrientation { FlatTop = 0, PointyTop = 1 };

    static constexpr std::array<platform::Int2, 6> evenQ{
        {{1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}};
    static constexpr std::array<platform::Int2, 6> oddQ{{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}}};
    static constexpr std::array<platform::Int2, 6> evenR{
        {{0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}}};
    static constexpr std::array<platform::Int2, 6> oddR{{{0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, 0}, {1, 1}}};

    using GridSystem<T>::GetWorldPosition;
    using GridSystem<T>::GetGridPosition;

    HexOrientation Orientation() const { return hexOrientation; }
    /// Authored; the cells keep their offset coordinates when it changes.
    void SetOrientation(HexOrientation orientation) { hexOrientation = orientation; }
    /// The row spacing factor √3/2; 0 until the creation step.
    float Sqrt3Over2() const { return sqrt3Over2; }

    /// The centre of the hexagon, whatever snapToGrid says.
    platform::Vec3 GetWorldPosition(int x, int y, bool /*snapToGrid*/) const override {
        platform::Int2 size = this->GridSize();
        float cs = this->CellSize(), s = sqrt3Over2, half = cs * 0.5f;
        platform::Vec3 p = this->GridOrigin();
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        float hw = static_cast<float>(size.x) * 0.5f, hh = static_cast<float>(size.y) * 0.5f;
        switch (hexOrientation) {
            case HexOrientation::FlatTop:
                return {cs * s * (fx - hw) + half + p.x, p.y,
                        cs * (fy - hh) + (Odd(x) ? half : 0.0f) + half + p.z};
            case HexOrientation::PointyTop:
                return {cs * (fx - hw) + (Odd(y) ? half : 0.0f) + half + p.x, p.y,
                        cs * s * (fy - hh) + half + p.z};
        }
        return platform::Vec3::zero();
    }
    /// Six neighbours at most, from the table that the orientation and the parity pick.
    std::vector<platform::Int2> GetNeighbors(platform::Int2 pos) const override {
        const std::array<platform::Int2, 6>& steps = hexOrientation == HexOrientation::PointyTop
                                                         ? (Odd(pos.y) ? oddQ : evenQ)
                                                         : (Odd(pos.x) ? oddR : evenR);
        std::vector<platform::Int2> out;
        out.reserve(6);
        for (platform::Int2 step : steps)
            if (this->InGrid(pos + step)) out.push_back(pos + step);
        return out;
    }
    /// The nearest offset coordinates (halves to even), clamped into the grid. The slanted edges
    /// of the hexagon are not tested, so this is exact at centres and approximate near corners.
    void GetGridPosition(platform::Vec3 worldPosition, int& x, int& y) const override {
        platform::Int2 size = this->GridSize();
        float cs = this->CellSize(), s = sqrt3Over2, half = cs * 0.5f;
        platform::Vec3 p = this->GridOrigin();
        float dx = worldPosition.x - p.x - half, dz = worldPosition.z - p.z - half;
        float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
        double column = 0, row = 0;
        switch (hexOrientation) {
            case HexOrientation::FlatTop:
                column = Nearest((dx + cs * s * w * 0.5f) / (cs * s));
                row = Nearest((dz + cs * h * 0.5f) / cs - (OddValue(column) ? 0.5f : 0.0f));
                break;
            case HexOrientation::PointyTop:
                row = Nearest((dz + cs * s * h * 0.5f) / (cs * s));
                column = Nearest((dx + cs * w * 0.5f) / cs - (OddValue(row) ? 0.5f : 0.0f));
                break;
            default:
                x = y = 0;
                return;
        }
        x = this->ClampToCells(column, size.x);
        y = this->ClampToCells(row, size.y);
    }
    /// Draws nothing; subclasses draw their hexagons with DrawHexOutline.
    void OnDrawGizmos(GridGizmos& /*gizmos*/) override {}

protected:
    /// Sets the spacing factors, then builds the cells.
    void Awake() override {
        sqrt3 = 1.7320508f;
        sqrt3Over2 = 0.8660254f;
        GridSystem<T>::Awake();
    }

    /// A hexagon outline of six lines around center, corners size away.
    void DrawHexOutline(GridGizmos& gizmos, platform::Vec3 center, float size) const {
        constexpr float kDegToRad = 3.1415927f / 180.0f;
        float offset = hexOrientation == HexOrientation::PointyTop ? -30.0f : 0.0f;
        auto corner = [&](int k) {
            float a = (60.0f * static_cast<float>(k) + offset) * kDegToRad;
            return platform::Vec3{center.x + std::cos(a) * size, center.y, center.z + std::sin(a) * size};
        };
        for (int k = 0; k < 6; ++k) gizmos.DrawLine(corner(k), corner(k + 1));
    }

    HexOrientation hexOrientation = HexOrientation::FlatTop;
    float sqrt3 = 0;  // kept beside its half; no conversion reads it
    float sqrt3Over2 = 0;

private:
    static bool Odd(int v) { return (v & 1) != 0; }
    static bool OddValue(double v) { return std::isfinite(v) && std::fmod(v, 2.0) != 0.0; }
    /// The single-precision quotient rounded in double precision, halves to even.
    static double Nearest(float quotient) { return std::nearbyint(static_cast<double>(quotient)); }
};

}  // namespace QM::GridSystem
