#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/TrainDef.h"

namespace platform {
class Material;
}

namespace Game::Scripts::Data {

/// The colour table (GameData.Colors): the passengers' material of each colour, the look of a
/// hidden passenger while a level is authored (marked with its true colour) and in play, and the
/// train template of each colour.
class DataColor {
public:
    using MaterialRef = std::shared_ptr<platform::Material>;

    /// The table of GameData.Colors, read on first use.
    static const DataColor& Instance();
    static void Unload();
    /// Puts a table in place of the loaded one (tests, tools).
    static const DataColor& Use(DataColor table);
    /// Reads an authored table; `file` and `path` name it in messages. Bad entries are logged and
    /// left out.
    static DataColor FromJson(const nlohmann::json& table, const std::string& file, const std::string& path = {});

    /// The material of a colour; null without an entry.
    MaterialRef GetMaterial(ColorType color) const;
    MaterialRef GetMaterialMysticEditor(ColorType color) const;
    const MaterialRef& MaterialMystic() const { return materialMystic; }
    /// The train template of a colour (its authored values; the start cell is set by its user).
    const TrainDef* GetTrain(ColorType color) const;
    bool HasMaterial(ColorType color) const { return materialColors.count(color) != 0; }
    bool HasMaterialMysticEditor(ColorType color) const { return materialColorsEditor.count(color) != 0; }

    std::map<ColorType, MaterialRef> materialColors;
    std::map<ColorType, MaterialRef> materialColorsEditor;
    MaterialRef materialMystic;
    std::map<ColorType, TrainDef> trains;

private:
    inline static std::unique_ptr<DataColor> loaded_;
};

}  // namespace Game::Scripts::Data
