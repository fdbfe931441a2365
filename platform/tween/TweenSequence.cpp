#include "platform/tween/TweenSequence.h"

#include <algorithm>
#include <string>

#include "platform/io/Log.h"

namespace platform {
TweenSequence::TweenSequence() : Tween(0, Ease::Linear) {}

void TweenSequence::Reset() {
    Reuse(0, Ease::Linear);
    items_.clear();
    lastStart_ = 0;
}

bool TweenSequence::Editable(const char* what) const {
    if (active() && !started()) return true;
    Log::Warning(std::string("Tween sequence: ") + what + " ignored, the sequence already started or ended");
    return false;
}

bool TweenSequence::Place(double atTime, const std::shared_ptr<Tween>& tween) {
    if (!Editable("adding a tween")) return false;
    if (!tween) {
        Log::Warning("Tween sequence: adding an empty tween handle ignored");
        return false;
    }
    const Tween* root = this;
    while (root->parent_) root = root->parent_;
    if (tween.get() == root) {
        Log::Warning("Tween sequence: a sequence cannot contain itself");
        return false;
    }
    if (!tween->active() || tween->parent_ || tween->started_ || tween->elapsed_ > 0) {
        Log::Warning("Tween sequence: a tween that already ran, ended or belongs to a sequence cannot be added");
        return false;
    }
    if (tween->loops_ < 0) {
        Log::Warning("Tween sequence: a member cannot loop forever; it plays once");
        tween->loops_ = 1;
    }
    if (atTime < 0) atTime = 0;
    tween->parent_ = this;
    items_.push_back(Item{atTime, tween, nullptr, false});
    lastStart_ = atTime;
    duration_ = std::max(duration_, atTime + tween->fullDuration());
    return true;
}

bool TweenSequence::Append(const std::shared_ptr<Tween>& tween) { return Place(duration_, tween); }

bool TweenSequence::Join(const std::shared_ptr<Tween>& tween) { return Place(lastStart_, tween); }

bool TweenSequence::Insert(double atTime, const std::shared_ptr<Tween>& tween) { return Place(atTime, tween); }

bool TweenSequence::AppendInterval(double seconds) {
    if (!Editable("an interval")) return false;
    lastStart_ = duration_;
    if (seconds > 0) duration_ += seconds;
    return true;
}

bool TweenSequence::PrependInterval(double seconds) {
    if (!Editable("an interval")) return false;
    if (seconds <= 0) return true;
    for (auto& item : items_) item.start += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
    return true;
}

bool TweenSequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }

bool TweenSequence::InsertCallback(double atTime, std::function<void()> fn) {
    if (!Editable("a callback")) return false;
    if (atTime < 0) atTime = 0;
    items_.push_back(Item{atTime, nullptr, std::move(fn), false});
    lastStart_ = atTime;
    duration_ = std::max(duration_, atTime);
    return true;
}

void TweenSequence::SetLoops(int, LoopType) {
    Log::Warning("Tween sequence: sequences do not loop; loop its members instead");
}

bool TweenSequence::AimsAt(const GameObject* object) const {
    if (Tween::AimsAt(object)) return true;
    for (const auto& item : items_)
        if (item.tween && item.tween->AimsAt(object)) return true;
    return false;
}

bool TweenSequence::AimsIn(const Scene& scene) const {
    if (Tween::AimsIn(scene)) return true;
    for (const auto& item : items_)
        if (item.tween && item.tween->AimsIn(scene)) return true;
    return false;
}

bool TweenSequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    for (const auto& item : items_)
        if (item.tween && !item.tween->TargetsAlive()) return false;
    return true;
}

void TweenSequence::Release() {
    Tween::Release();
    for (auto& item : items_)
        if (item.tween) item.tween->Release();
    items_.clear();
}

void TweenSequence::Begin() {
    // Members placed out of order (Insert) still play in time order; ties keep the order they were added.
    // Insertion sort: stable without the scratch buffer stable_sort allocates, and timelines are
    // short and nearly in order.
    for (size_t i = 1; i < items_.size(); ++i)
        for (size_t j = i; j > 0 && items_[j].start < items_[j - 1].start; --j) std::swap(items_[j], items_[j - 1]);
}

void TweenSequence::Apply(double e) {
    double position = std::clamp(e, 0.0, 1.0) * duration_;
    // Indexing, not iterators: the timeline is fixed, but a callback may end this sequence meanwhile.
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (position + kTimeEpsilon < item.start) continue;
        if (item.tween) {
            Tween& member = *item.tween;
            member.GotoTime(position - item.start);
            // A member only dies on its own when its target was destroyed; the timeline goes with it.
            if (member.state() == State::Killed && active()) {
                MarkKilled();
                return;
            }
        } else if (!item.fired) {
            item.fired = true;
            if (item.callback) item.callback();
        }
        if (!active()) return;
    }
}

void TweenSequence::MarkKilled() {
    Tween::MarkKilled();
    for (auto& item : items_)
        if (item.tween && item.tween->active()) item.tween->MarkKilled();
}

}  // namespace platform
