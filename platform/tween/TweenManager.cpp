#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"

namespace platform {

TweenManager::TweenManager() { spares_.reserve(kSpares); }

TweenManager::~TweenManager() {
    for (auto* list : {&active_, &pending_})
        for (auto& t : *list)
            if (t && !t->parent()) t->Release();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    pending_.push_back(std::move(tween));
    // Room in the active list now: taking the pending in at the next tick then never allocates.
    const size_t wanted = active_.size() + pending_.size();
    if (active_.capacity() < wanted) active_.reserve(2 * wanted);
}

void TweenManager::Retire(const std::shared_ptr<Tween>& tween) {
    // Members first: each is a spare of its own kind once the sequence lets go of it.
    if (auto* sequence = dynamic_cast<TweenSequence*>(tween.get()))
        sequence->ForEachMember([this](const std::shared_ptr<Tween>& member) { Retire(member); });
    Keep(tween);
}

void TweenManager::Keep(const std::shared_ptr<Tween>& tween) {
    tween->Release();
    if (spares_.size() == kSpares) spares_.erase(spares_.begin());
    spares_.push_back(tween);
}

size_t TweenManager::FreeSpares(const std::type_info& type) const {
    size_t n = 0;
    for (const auto& t : spares_) {
        const Tween& spare = *t;
        n += t.use_count() == 1 && typeid(spare) == type;
    }
    return n;
}

std::shared_ptr<Tween> TweenManager::TakeSpare(const std::type_info& type) {
    // Newest first; one still held (a handle kept by game code) could be seen changing under it.
    for (size_t i = spares_.size(); i-- > 0;) {
        const Tween& candidate = *spares_[i];
        if (spares_[i].use_count() != 1 || typeid(candidate) != type) continue;
        std::shared_ptr<Tween> spare = std::move(spares_[i]);
        spares_.erase(spares_.begin() + static_cast<std::ptrdiff_t>(i));
        return spare;
    }
    return nullptr;
}

void TweenManager::TakePending() {
    for (auto& t : pending_) {
        if (t->parent()) continue;  // joined a sequence: the sequence steps it
        if (!t->active()) {
            Retire(t);
            continue;
        }
        active_.push_back(std::move(t));
    }
    pending_.clear();
}

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    if (ticking_) return;
    ticking_ = true;
    TakePending();
    // The list does not change during the pass: new tweens wait in pending_, ended ones stay put.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = *active_[i];
        if (!t.active() || t.parent()) continue;
        t.Advance(t.unscaled() ? unscaledDeltaTime : deltaTime);
    }
    ticking_ = false;
    DropEnded(active_);
}

void TweenManager::DropEnded(std::vector<std::shared_ptr<Tween>>& list) {
    // Stable: the survivors keep their order, so a newer tween on a value still wins over an older one.
    size_t kept = 0;
    for (auto& t : list) {
        if (t->active() && !t->parent()) {
            if (&list[kept] != &t) list[kept] = std::move(t);
            ++kept;
        } else if (!t->parent()) {
            Retire(t);
        }
    }
    list.resize(kept);
}

void TweenManager::KillAll(bool complete) { KillEvery(complete, nullptr); }

void TweenManager::KillAllBut(const Scene& kept, bool complete) { KillEvery(complete, &kept); }

void TweenManager::KillEvery(bool complete, const Scene* kept) {
    // Indexes, and sizes taken up front: completions may start tweens, which live on.
    for (auto* list : {&active_, &pending_}) {
        const size_t n = list->size();
        for (size_t i = 0; i < n; ++i) {
            Tween* t = (*list)[i].get();
            if (!t->parent() && !(kept && t->AimsIn(*kept))) t->Kill(complete);
        }
    }
}

int TweenManager::Kill(const GameObject* object, bool complete) {
    if (!object) return 0;
    int killed = 0;
    for (auto* list : {&active_, &pending_}) {
        const size_t n = list->size();
        for (size_t i = 0; i < n; ++i) {
            Tween* t = (*list)[i].get();
            if (t->parent() || !t->active() || !t->AimsAt(object)) continue;
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const GameObject* object) const {
    if (!object) return false;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->parent() && t->active() && t->AimsAt(object)) return true;
    return false;
}

size_t TweenManager::endingCount() const {
    size_t n = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->parent() && t->active() && t->loops() >= 0) ++n;
    return n;
}

size_t TweenManager::count() const {
    size_t n = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->parent() && t->active()) ++n;
    return n;
}

}  // namespace platform
