#pragma once
#include <cstdint>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/MoveDirection.h"
#include "platform/math/Int2.h"

namespace Game::Scripts {

/// One authored train as a level file gives it; the level builder turns it into a train object.
struct TrainDef {
    ColorType color = ColorType::None;
    platform::Int2 head;                            ///< start cell of the head (`Train::pos`)
    MoveDirection facing = MoveDirection::Right;    ///< the way the head looks at the start
    int32_t configCountBody = 8;                    ///< the most body cars the train can have
    int32_t countUnlock = 0;                        ///< ice lock counter; locked while above 0
    int32_t seatsPerBody = 4;                       ///< seats on each body car
    bool checkEveryFrame = false;                   ///< run the boarding check every frame
    bool reloadCheckBoard = false;                  ///< with checkEveryFrame, retake the board snapshot each frame

    bool operator==(const TrainDef&) const = default;
};

}  // namespace Game::Scripts
