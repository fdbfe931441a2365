#pragma once
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

/// A timeline of tweens, intervals and callbacks, played as one tween. Members are placed while it
/// is built; once it first runs (after its delay) the timeline is fixed. The whole timeline can be
/// eased (linear by default). An empty timeline completes at its first update.
class TweenSequence final : public Tween {
public:
    TweenSequence();
    /// Makes a spare anew: an empty timeline again (its member list keeps its room).
    void Reset();

    /// Each returns false (and logs why) when the member cannot join: it already ran, belongs to
    /// another sequence, ended, or this sequence already started.
    bool Append(const std::shared_ptr<Tween>& tween);
    /// Starts alongside the last member placed.
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(double atTime, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(double seconds);
    /// Pushes everything placed so far later by seconds.
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> fn);
    bool InsertCallback(double atTime, std::function<void()> fn);

    /// Sequences do not loop; this logs a warning.
    void SetLoops(int loops, LoopType type) override;
    bool AimsAt(const GameObject* object) const override;
    bool AimsIn(const Scene& scene) const override;
    bool TargetsAlive() const override;
    void Release() override;

    template <class Fn>
    void ForEachMember(Fn&& fn) const {
        for (const auto& item : items_)
            if (item.tween) fn(item.tween);
    }

protected:
    void Begin() override;
    void Apply(double e) override;
    void MarkKilled() override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    bool Editable(const char* what) const;
    bool Place(double atTime, const std::shared_ptr<Tween>& tween);

    std::vector<Item> items_;
    double lastStart_ = 0;
};

}  // namespace platform
