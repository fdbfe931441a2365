#pragma once
#include <cstdint>

/// Kinds of flying reward icon; the key of the coin effect's sprite table.
enum class TypeEffect : int32_t {
    None = 0,
    Coin = 1,
    Gold = 2,
    Money = 3,
    SkipAds = 4,
};
