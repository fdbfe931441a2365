/*
 * Checks the colour table in two ways: the shipped one, loaded through Instance(), must be
 * complete for the five playable colours, and a small one parsed from inline JSON must survive bad
 * entries. In the second case unusable entries are dropped, out-of-range numbers are pulled to the
 * nearest limit, and the log names the field concerned.
 */
#include "_Game/Scripts/Data/DataColor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "_Varno/DataScripts/GameData.h"
#include "platform/io/Log.h"
#include "platform/render/Material.h"

namespace Game::Scripts::Data {
namespace {

TEST(DataColorTest, TheShippedTableHasEveryColourItsHiddenLookAndItsTrain) {
    // Tables left over from an earlier test would otherwise be served by Instance(), so both are
    // dropped before the shipped one is loaded.
    DataColor::Unload();
    Varno::DataScripts::GameData::Unload();
    const DataColor& table = DataColor::Instance();
    for (ColorType c : {ColorType::Blue, ColorType::Red, ColorType::Purple, ColorType::Yellow, ColorType::Green}) {
        ASSERT_NE(table.GetMaterial(c), nullptr) << ToString(c);
        EXPECT_NE(table.GetMaterialMysticEditor(c), nullptr) << ToString(c);
        // An assertion and not an expectation, because the next line dereferences the template.
        ASSERT_NE(table.GetTrain(c), nullptr) << ToString(c);
        EXPECT_EQ(table.GetTrain(c)->color, c);
    }
    ASSERT_NE(table.MaterialMystic(), nullptr);
    // None is a valid argument that has no material: the lookup answers null and does not fall
    // back to some colour.
    EXPECT_EQ(table.GetMaterial(ColorType::None), nullptr);
    DataColor::Unload();
}

TEST(DataColorTest, BadEntriesAreLoggedAndLeftOut) {
    // Has to be in place before FromJson() runs, since the messages are written during parsing.
    platform::LogCapture log;
    const auto table = DataColor::FromJson(nlohmann::json::parse(R"({
        "materialColors": { "Blue": { "name": "B", "color": [1, 2, 3] }, "Pink": { "name": "P" },
                            "Red": "red", "Green": { "name": "G", "color": [300, 0, 0] } },
        "trains": { "Blue": { "configCountBody": 3, "seats": 2 }, "Red": 4,
                    "Green": { "configCountBody": 0, "seats": 1000000000, "countUnlock": 20000 } } })"),
                                           "colors.json");
    EXPECT_EQ(table.GetMaterial(ColorType::Blue)->color(), platform::Color::FromBytes(1, 2, 3));
    EXPECT_EQ(table.GetMaterial(ColorType::Red), nullptr);
    EXPECT_NE(table.GetMaterial(ColorType::Green), nullptr);  // kept, with its colour left white
    EXPECT_EQ(table.GetTrain(ColorType::Blue)->configCountBody, 3);
    EXPECT_EQ(table.GetTrain(ColorType::Blue)->seatsPerBody, 2);
    EXPECT_EQ(table.GetTrain(ColorType::Red), nullptr);
    // A portal's trains come from here: the ranges of a level's trains hold.
    EXPECT_EQ(table.GetTrain(ColorType::Green)->configCountBody, 1);
    // Values beyond a limit move to that limit and the train is kept: 0 bodies become 1,
    // 1000000000 seats become 64, and a countUnlock of 20000 becomes 10000.
    EXPECT_EQ(table.GetTrain(ColorType::Green)->seatsPerBody, 64);
    EXPECT_EQ(table.GetTrain(ColorType::Green)->countUnlock, 10000);
    EXPECT_TRUE(log.Contains("colors.json: field \"trains.Green.configCountBody\" must be a whole number from 1 to 64; "
                             "it is taken as 1"));
    EXPECT_TRUE(log.Contains("colors.json: field \"trains.Green.seats\" must be a whole number from 1 to 64; it is "
                             "taken as 64"));
    EXPECT_TRUE(log.Contains("colors.json: field \"materialColors.Pink\" is not a colour"));
    EXPECT_TRUE(log.Contains("colors.json: field \"materialColors.Red\" must be a material"));
    EXPECT_TRUE(log.Contains("colors.json: field \"materialColors.Green.color\" must be a list of three or four"));
    EXPECT_TRUE(log.Contains("colors.json: field \"trains.Red\" must name a colour and hold a train template"));
}

}  // namespace
}  // namespace Game::Scripts::Data
