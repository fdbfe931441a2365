#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/EngineObject.h"

namespace platform {

/// A multicast event: UI clicks, value changes, game notices.
///
/// Invoke calls the listeners in the order they were added. A listener added from inside a
/// listener is first called by the next Invoke. A listener removed from inside a listener, or whose
/// owner was freed, is not called again, not even later in the running Invoke: a listener's
/// OnDisable may remove another's, and that one must not run on a freed component. A listener may
/// destroy the signal or its object: the listeners of the running Invoke still run.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    /// Names one added listener; 0 is never handed out.
    using ListenerId = uint64_t;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// Adds a listener (an empty function is ignored and gets 0); returns its id for RemoveListener.
    ListenerId AddListener(Listener listener) { return Add(std::move(listener), Handle{}); }
    /// A listener that belongs to owner (usually the component whose method it calls): it is skipped,
    /// and later dropped, once owner is freed, whether or not it was removed.
    ListenerId AddListener(const EngineObject& owner, Listener listener) {
        return Add(std::move(listener), owner.handle());
    }
    /// False when no listener has that id (already removed, or never added here).
    bool RemoveListener(ListenerId id) {
        if (!entries_ || id == 0) return false;
        for (size_t i = 0; i < entries_->size(); ++i) {
            const std::shared_ptr<Entry>& e = (*entries_)[i];
            if (e->id != id) continue;
            e->removed = true;
            auto next = Copy();
            entries_ = std::move(next);
            return true;
        }
        return false;
    }
    void RemoveAllListeners() {
        if (!entries_) return;
        for (const auto& e : *entries_) e->removed = true;
        entries_.reset();
    }

    size_t listenerCount() const {
        size_t n = 0;
        if (entries_)
            for (const auto& e : *entries_) n += e->live();
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

    void Invoke(Args... args) const {
        // Holding the list keeps it (and its functions) alive even if the signal goes away meanwhile.
        std::shared_ptr<const List> snapshot = entries_;
        if (!snapshot) return;
        for (const auto& e : *snapshot)
            if (e->live()) e->fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        Handle owner;  // empty: owned by nobody, lives until removed
        bool removed = false;
        bool live() const { return !removed && (owner.empty() || EngineObject::Resolve(owner)); }
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    ListenerId Add(Listener listener, Handle owner) {
        if (!listener) return 0;
        auto next = Copy();
        ListenerId id = ++lastId_;
        next->push_back(std::make_shared<Entry>(Entry{id, std::move(listener), owner}));
        entries_ = std::move(next);
        return id;
    }

    /// The list is never changed in place: a running Invoke may hold the old one. Copies leave out
    /// the removed and the orphaned.
    std::shared_ptr<List> Copy() const {
        auto next = std::make_shared<List>();
        if (entries_)
            for (const auto& e : *entries_)
                if (e->live()) next->push_back(e);
        return next;
    }

    std::shared_ptr<const List> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace platform
