/*
 * Builds a playable level from a JSON string for board tests. SetUp installs a colour table, Load
 * parses the document and instantiates it, and the accessors then reach into the level that Load
 * stored. They dereference that pointer unchecked, so a test has to call Load successfully first.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Data/LevelFile.h"
#include "_Game/Scripts/Data/LevelTemplate.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "platform/WorldFixture.h"
#include "platform/render/Material.h"

namespace Game::testing {

/// A level with boards, written in the level-file format and built the way a level is, over a
/// colour table with every colour.
class BoardFixture : public platform::testing::WorldFixture {
protected:
    using GridGlobal = Scripts::RuleController::GridGlobal;
    using Board = Scripts::Grid::Board;
    using Character = Scripts::GamePlay::Character;
    using Int2 = platform::Int2;

    void SetUp() override {
        WorldFixture::SetUp();
        Scripts::Data::DataColor::Use(Colors());
    }
    void TearDown() override {
        // Reverses SetUp: the world is torn down while the colour table is still loaded.
        WorldFixture::TearDown();
        Scripts::Data::DataColor::Unload();
    }

    static Scripts::Data::DataColor Colors() {
        Scripts::Data::DataColor table;
        for (const auto& e : Scripts::kColorTypeNames) {
            // None is a member of the name table but gets no materials and no train entry.
            if (e.value == Scripts::ColorType::None) continue;
            table.materialColors[e.value] = platform::Material::Create(std::string(e.name));
            // The editor material carries a distinct name, so a test can tell by name which of the
            // two is in use.
            table.materialColorsEditor[e.value] = platform::Material::Create(std::string(e.name) + " hidden");
            Scripts::TrainDef def;
            def.color = e.value;
            table.trains[e.value] = def;
        }
        table.materialMystic = platform::Material::Create("Hidden");
        return table;
    }

    /// Parses and builds a level document; its objects are awake, its first frame not run.
    GridGlobal* Load(const std::string& document) {
        // Malformed JSON makes nlohmann throw here, before LevelFile sees it; the errors list
        // covers documents that are valid JSON.
        auto r = Scripts::Data::LevelFile::Parse(nlohmann::json::parse(document), "levels/test", "test.json");
        // EXPECT_TRUE records the failure but does not stop the test, hence the null return that
        // follows. The empty check guards the lookup of the first message.
        EXPECT_TRUE(r.def) << (r.errors.empty() ? "" : r.errors[0]);
        if (!r.def) return nullptr;
        // Held in a member, so the template outlives this call; another Load replaces it.
        template_ = std::make_unique<Scripts::Data::LevelTemplate>(*r.def);
        level_ = template_->Instantiate();
        return level_;
    }
    /// The errors a document gives.
    static std::vector<std::string> Errors(const std::string& document) {
        return Scripts::Data::LevelFile::Parse(nlohmann::json::parse(document), "levels/test", "test.json").errors;
    }

    GridGlobal& level() { return *level_; }
    Board& board(size_t i = 0) { return *level_->Board()->Boards().at(i); }
    Scripts::Train& train(size_t i = 0) { return *level_->Trains().at(i); }
    /// The passenger standing on a fine-grid cell, or null.
    Character* At(Int2 fine, size_t b = 0) {
        Scripts::Grid::SmallCell* cell = board(b).GetSmallCell(fine);
        // A null cell and a cell without a passenger both give null, so a test cannot tell them
        // apart from this result.
        return cell ? cell->FindOnCell<Character>() : nullptr;
    }
    static std::vector<Int2> Positions(const Board& b, const Board::Path& path) {
        std::vector<Int2> out;
        // Keeps the second part of what GetCellPosition returns, in path order, so that a path can
        // be compared with a plain list of coordinates.
        for (const auto& c : path) out.push_back(b.GetCellPosition(c.get()).second);
        return out;
    }

private:
    std::unique_ptr<Scripts::Data::LevelTemplate> template_;
    // Non-owning, and null until a Load succeeds; a later Load that fails leaves the earlier
    // pointer in place.
    GridGlobal* level_ = nullptr;
};

}  // namespace Game::testing
