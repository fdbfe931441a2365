#pragma once

namespace Varno::Utilities {

/// Fixed names: scenes, key-value store keys, a label text and animator parameters/states.
/// The animator names must match the passenger and train-car animation assets exactly.
class VString {
public:
    VString() = delete;

    static constexpr const char* LOADING = "Loading";
    static constexpr const char* HOME_SCENE = "HomeScene";
    static constexpr const char* GAME_PLAY = "GamePlay";
    static constexpr const char* MODE_RESTAURANT = "ModeRestaurant";
    static constexpr const char* PLAYER_PREF_SAVE_GAME_DATA = "SaveGameData";
    static constexpr const char* PLAYER_PREF_SETTING_DATA = "SettingData";
    static constexpr const char* PLAYER_PREF_USER_DATA = "UserData";
    /// Put before a level number; ends in a blank.
    static constexpr const char* UNLOCK_LEVEL = "Unlocks at Level ";
    static constexpr const char* IS_MOVING = "IsMoving";
    static constexpr const char* ANIM_HEAD_MOVING = "Moving";
    static constexpr const char* ANIM_HEAD_STABBED_FONT = "Stabbed_Font";
    static constexpr const char* ANIM_HEAD_STABBED_BACK = "Stabbed_Back";
    static constexpr const char* ANIM_HEAD_COME_BACK = "Come_Back";
    static constexpr const char* ANIM_HEAD_STABBED_R = "Stabbed_R";
    static constexpr const char* ANIM_HEAD_STABBED_L = "Stabbed_L";
    static constexpr const char* ANIM_HEAD_STABBED_FONT_R = "Stabbed_Font_R";
    static constexpr const char* ANIM_HEAD_STABBED_FONT_L = "Stabbed_Font_L";
};

}  // namespace Varno::Utilities
