/*
 * Gives game code a chainable way to build and configure a timeline. Placement calls go to the
 * shared TweenSequence, while general settings go through the TweenHandle base. Each setter is
 * redeclared here to return a Sequence, so placement calls can still follow a setting in the same
 * chain. The copies returned all share one timeline, and on an empty handle the calls change
 * nothing.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenSequence.h"

namespace platform {

Sequence::Sequence(std::shared_ptr<TweenSequence> sequence) : TweenHandle(std::move(sequence)) {}

// The cast is unchecked and relies on the constructor having stored a TweenSequence; an empty
// handle yields null.
TweenSequence* Sequence::sequence() const { return static_cast<TweenSequence*>(tween().get()); }

Sequence Sequence::Append(const TweenHandle& t) const {
    // An empty t reaches the timeline as a null pointer.
    if (auto* s = sequence()) s->Append(t.tween());
    return *this;
}

Sequence Sequence::Join(const TweenHandle& t) const {
    if (auto* s = sequence()) s->Join(t.tween());
    return *this;
}

Sequence Sequence::Insert(float atTime, const TweenHandle& t) const {
    if (auto* s = sequence()) s->Insert(atTime, t.tween());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (auto* s = sequence()) s->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    if (auto* s = sequence()) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> fn) const {
    if (auto* s = sequence()) s->InsertCallback(atTime, std::move(fn));
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const {
    // The base qualifier is required: without it this method would call itself forever. The same
    // holds for the setters below.
    TweenHandle::SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetEase(Ease ease) const {
    TweenHandle::SetEase(ease);
    return *this;
}

Sequence Sequence::SetUpdate(bool unscaled) const {
    TweenHandle::SetUpdate(unscaled);
    return *this;
}

Sequence Sequence::SetTarget(GameObject* target) const {
    TweenHandle::SetTarget(target);
    return *this;
}

Sequence Sequence::SetTarget(Component* target) const {
    TweenHandle::SetTarget(target);
    return *this;
}

Sequence Sequence::OnUpdate(std::function<void()> fn) const {
    TweenHandle::OnUpdate(std::move(fn));
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> fn) const {
    TweenHandle::OnComplete(std::move(fn));
    return *this;
}

float Sequence::duration() const {
    auto* s = sequence();
    // The timeline keeps its length as a double; it is narrowed here, and an empty handle reports
    // 0.
    return s ? static_cast<float>(s->duration()) : 0.0f;
}

}  // namespace platform
