#pragma once
#include "_Game/Scripts/Grid/BigCell.h"

namespace platform {
class GameObject;
}
namespace Game::Scripts::Component {
class CountBlock;
}

namespace Game::Scripts::Grid {

/// A big cell frozen until enough passengers have been seated: while its counter is above 0 the
/// passengers on its small cells cannot set off.
class BigCellIce : public BigCell {
public:
    bool IsLock() const { return countUnlock > 0; }
    int CountUnlock() const { return countUnlock; }
    /// Stores the count; at 0 or below the ice disappears. The counter shows the value, 0 included.
    void SetCountUnlock(int value);
    /// Hides the ice.
    void SetUnlock();
    /// The counter shows the authored count.
    void Start() override;

    /// Authoring: the ice, its counter and the count.
    void SetParts(platform::GameObject* ice, Scripts::Component::CountBlock* counter);
    void AuthorCount(int count) { countUnlock = count; }
    platform::GameObject* ObjIce() const;
    Scripts::Component::CountBlock* CountBlock() const;

private:
    void ShowCount();

    platform::Ref<platform::GameObject> objIce;
    platform::Ref<Scripts::Component::CountBlock> countBlockComponent;
    int countUnlock = 0;
};

}  // namespace Game::Scripts::Grid
