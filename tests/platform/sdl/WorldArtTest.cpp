#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/io/Resources.h"
#include "platform/math/Quat.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/sdl/PaintFixture.h"
#include "platform/sdl/PaintRecorder.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/WorldArt.h"
#include "platform/sdl/WorldPainter.h"

namespace platform {
namespace {

using testing::PaintFixture;
using testing::PaintRecorder;

class WorldArtTest : public PaintFixture {
protected:
    /// A rail box of 0.9 × 0.9 (a unit cell) at the origin, showing the track art for a mask.
    MeshRenderer* Rail(int mask) {
        auto* rail = Thing("Rail", Shape::Box({0.9f, 0.05f, 0.9f}), {0, 0, 0}, Color::gray());
        rail->setArt("track", mask);
        return rail;
    }
    /// The frame drawn into a recorder of 200 × 200 (20 pixels a unit under a camera of half height
    /// 5, the origin at the centre).
    PaintRecorder Record() {
        Screen::SetResolution(200, 200);
        Step();
        PaintRecorder recorder(200, 200);
        WorldPainter::Draw(recorder, *Camera::main());
        return recorder;
    }
};

bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

TEST_F(WorldArtTest, EachPatternOfRailNeighboursGetsItsPieceTurnedOntoIt) {
    // Neighbours: 1 ahead (+z, screen up), 2 right (+x), 4 behind, 8 left. Each piece is drawn with
    // its rails leaving by the top (a bend by the top and the right); `up` is where its top lands.
    struct Case {
        int mask;
        const char* piece;
        Vec2 up;
    } cases[] = {
        {0, "track-single", {0, 1}},    {1, "track-end", {0, 1}},       {2, "track-end", {1, 0}},
        {4, "track-end", {0, -1}},      {8, "track-end", {-1, 0}},      {5, "track-straight", {0, 1}},
        {10, "track-straight", {1, 0}}, {3, "track-bend", {0, 1}},      {6, "track-bend", {1, 0}},
        {12, "track-bend", {0, -1}},    {9, "track-bend", {-1, 0}},     {7, "track-fork", {0, 1}},
        {14, "track-fork", {1, 0}},     {13, "track-fork", {0, -1}},    {11, "track-fork", {-1, 0}},
        {15, "track-cross", {0, 1}},
    };
    TopDownCamera(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        MeshRenderer* rail = Rail(c.mask);
        PaintRecorder drawn = Record();
        ASSERT_EQ(drawn.sprites.size(), 1u);
        const auto& piece = drawn.sprites[0];
        EXPECT_EQ(piece.name, c.piece);
        EXPECT_TRUE(Near(piece.Up(), c.up)) << piece.Up().x << "," << piece.Up().y;
        // The piece fills its whole cell, so track meets track at the cell's edges.
        EXPECT_TRUE(Near(piece.Center(), {100, 100}));
        EXPECT_NEAR((piece.corners[2] - piece.corners[0]).magnitude(), 20 * std::sqrt(2.0f), 1e-3f);
        EXPECT_NEAR(piece.restSize.x, 20, 1e-3f);
        EXPECT_EQ(drawn.shapes, 0) << "the box is not drawn under its art";
        GameObject::DestroyImmediate(&rail->gameObject());
    }
}

TEST_F(WorldArtTest, LyingArtTurnsWithItsObjectAndStandingArtStaysUpright) {
    TopDownCamera(5);
    auto* head = Thing("Head", Shape::Box({0.8f, 0.5f, 0.9f}), {2, 0, 0}, Color::red());
    head->setArt("locomotive");
    auto* figure = Thing<SkinnedMeshRenderer>("Passenger", Shape::Box({0.5f, 0.7f, 0.5f}), {-2, 0, 0}, Color::blue());
    figure->setArt("figure");
    struct Case {
        float yaw;
        Vec2 nose;
    } cases[] = {{0, {0, 1}}, {90, {1, 0}}, {180, {0, -1}}, {270, {-1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        head->transform().setRotation(Quat::Euler(0, c.yaw, 0));
        figure->transform().setRotation(Quat::Euler(0, c.yaw, 0));
        PaintRecorder drawn = Record();
        ASSERT_EQ(drawn.Named("locomotive").size(), 1u);
        ASSERT_EQ(drawn.Named("figure").size(), 1u);
        const auto loco = drawn.Named("locomotive")[0];
        EXPECT_TRUE(Near(loco.Up(), c.nose)) << loco.Up().x << "," << loco.Up().y;
        EXPECT_TRUE(Near(loco.Center(), {140, 100}));
        EXPECT_EQ(loco.body, Color::red());
        const auto passenger = drawn.Named("figure")[0];
        EXPECT_TRUE(Near(passenger.Up(), {0, 1}));
        EXPECT_TRUE(Near(passenger.Center(), {60, 100}));
    }
}

TEST_F(WorldArtTest, ASpriteIsRasterisedOncePerSizeNotPerFrameNorPerStepOfATween) {
    Resize(200, 200);
    TopDownCamera(5);
    GameObject* car = Make("Car");
    // The carriage's picture is 1.25 × 1.2 of this face: 20 × 18 pixels, on whole pixels.
    auto* body = Thing("Body", Shape::Box({0.8f, 0.45f, 0.75f}), {0, 0, 0}, Color::green());
    body->transform().SetParent(&car->transform());
    body->setArt("carriage");
    Render();
    const int64_t first = painter().context().sprites().made();
    EXPECT_EQ(first, 1);
    for (float scale : {0.2f, 0.6f, 1.1f, 1.0f}) {
        car->transform().setLocalScale(Vec3::one() * scale);
        Render();
    }
    EXPECT_EQ(painter().context().sprites().made(), first);
    Resize(400, 400);  // a new window size draws it afresh, once
    TopDownCamera(5);
    Render();
    Render();
    EXPECT_EQ(painter().context().sprites().made(), 1);
}

TEST_F(WorldArtTest, TrackPiecesLandTurnedInPixels) {
    // A cell of 100 pixels: the drawn piece has its rails 34 and 66 pixels in from its left and
    // right edges, sleepers every 20 pixels across them (the first 5 to 15 in), ballast between.
    Resize(100, 100);
    TopDownCamera(0.5f);
    auto gray = [](Pixel p) { return std::abs(p.r - p.g) < 24 && std::abs(p.g - p.b) < 30 && p.b > p.r; };
    auto wood = [](Pixel p) { return p.r > p.g + 30 && p.g > p.b; };
    struct Case {
        int mask;
        bool railAcross;  // rails run left to right
    } cases[] = {{5, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        MeshRenderer* rail = Rail(c.mask);
        Render();
        // (34, 40) lies on a rail of an up-down track; (40, 34) on one of a left-right track.
        Pixel alongRail = c.railAcross ? At(40, 34) : At(34, 40);
        Pixel onSleeper = c.railAcross ? At(34, 40) : At(40, 34);
        EXPECT_TRUE(gray(alongRail)) << alongRail;
        EXPECT_TRUE(wood(onSleeper)) << onSleeper;
        GameObject::DestroyImmediate(&rail->gameObject());
    }
}

TEST_F(WorldArtTest, EveryPictureThePainterNamesIsDrawn) {
    Resize(64, 64);
    SpriteCache& cache = painter().context().sprites();
    std::vector<std::string_view> names;
    for (int mask = 0; mask < 16; ++mask) names.push_back(WorldArt::TrackPiece(mask).sprite);
    for (std::string_view art : WorldArt::Names()) names.push_back(WorldArt::Find({std::string(art)})->sprite);
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        EXPECT_NE(cache.Get(name, Color::red(), Color::yellow(), 40, 30, 1).texture, nullptr);
    }
    for (const auto& line : log_.lines()) ADD_FAILURE() << "said: " << line.text;
}

TEST_F(WorldArtTest, ArtWithoutAPictureShowsItsShapeAndSaysSoOnce) {
    const std::string assets = Resources::Root();
    const auto empty = std::filesystem::temp_directory_path() / "art-test-no-assets";
    std::filesystem::create_directories(empty);
    Resources::SetRoot(empty.string());
    Resize(100, 100);
    TopDownCamera(5);
    auto* head = Thing("Head", Shape::Box({2, 0.5f, 2}), {0, 0, 0}, Color::red());
    head->setArt("locomotive");
    Render();
    Render();
    Resources::SetRoot(assets);
    EXPECT_EQ(At(50, 50), Bytes(Color::red()));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains("Art \"locomotive\" not found"));
}

TEST(SpriteCacheTest, PlaceholderColoursTakeTheSpritesColours) {
    const std::string svg = R"(<rect fill="#ff00ff"/><rect fill="#b000b0"/><rect fill="#ff99ff"/><rect fill="#00ffff"/>)";
    EXPECT_EQ(SpriteCache::Recolour(svg, Color::FromBytes(200, 100, 50), Color::FromBytes(1, 2, 3)),
              R"(<rect fill="#c86432"/><rect fill="#884422"/><rect fill="#e1aa8e"/><rect fill="#010203"/>)");
}

TEST(SpriteCacheTest, ATurnedRasterHasItsTopWhereTheTurnPuts) {
    // Red above, blue below, 8 × 4 pixels; a quarter turn clockwise makes it 4 × 8, red on the right.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4">)"
                            R"(<rect width="8" height="2" fill="#ff0000"/><rect y="2" width="8" height="2" fill="#0000ff"/></svg>)";
    std::string error;
    auto upright = SpriteCache::Rasterise(svg, 8, 4, 0, error);
    auto turned = SpriteCache::Rasterise(svg, 8, 4, 1, error);
    ASSERT_EQ(upright.size(), 32u) << error;
    ASSERT_EQ(turned.size(), 32u) << error;
    auto bytes = [](uint32_t p) {
        std::array<uint8_t, 4> b;
        std::memcpy(b.data(), &p, 4);
        return b;
    };
    const std::array<uint8_t, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(bytes(upright[0]), red);       // top-left
    EXPECT_EQ(bytes(upright[3 * 8]), blue);  // bottom-left
    EXPECT_EQ(bytes(turned[3]), red);        // 4 wide now: top-right
    EXPECT_EQ(bytes(turned[7 * 4]), blue);   // bottom-left
    EXPECT_TRUE(SpriteCache::Rasterise("<svg", 8, 4, 0, error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace platform
