#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// A multicast event: UI clicks, value changes, game notices.
///
/// Invoke calls the listeners in the order they were added. It walks the list as it stood when
/// the call began, so a listener added or removed from inside a listener takes effect from the
/// next Invoke; nested Invokes see the list as it stood when each began. A listener may destroy
/// the object that owns the signal: Invoke touches nothing of the signal once it has started.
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
    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        auto next = Copy();
        ListenerId id = ++lastId_;
        next->push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
        entries_ = std::move(next);
        return id;
    }
    /// False when no listener has that id (already removed, or never added here).
    bool RemoveListener(ListenerId id) {
        if (!entries_ || id == 0) return false;
        for (size_t i = 0; i < entries_->size(); ++i) {
            if ((*entries_)[i].id != id) continue;
            auto next = Copy();
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            entries_ = std::move(next);
            return true;
        }
        return false;
    }
    void RemoveAllListeners() { entries_.reset(); }

    size_t listenerCount() const { return entries_ ? entries_->size() : 0; }
    bool empty() const { return listenerCount() == 0; }

    void Invoke(Args... args) const {
        // Holding the list keeps it (and its functions) alive even if the signal goes away meanwhile.
        std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) (*e.fn)(args...);
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };

    /// The list is never changed in place: a running Invoke may hold the old one.
    std::shared_ptr<std::vector<Entry>> Copy() const {
        return entries_ ? std::make_shared<std::vector<Entry>>(*entries_) : std::make_shared<std::vector<Entry>>();
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace platform
