#pragma once
#include <string>

namespace Varno::Utilities {

/// Object tag names the framework knows ("Untagged" is the engine's default tag).
class VTag {
public:
    VTag() = delete;

    inline static const std::string TAG_SLICEABLE = "Sliceable";
    inline static const std::string TAG_DEFAULT = "Untagged";
    inline static const std::string TAG_ENDLINE = "Endline";
    inline static const std::string TAG_GROUND = "Ground";
    inline static const std::string TAG_PROFIT_RECALL = "ProfitRecall";
    inline static const std::string TAG_OBJECT_Clone = "ObjectClone";
};

}  // namespace Varno::Utilities
