#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Varno::Data {

/// A list of parameterless handlers, called in the order they were added.
/// Invoke walks a snapshot: a handler added during a call first runs on the next Invoke, and a
/// handler removed during a call is skipped if it has not run yet (its owner may be gone).
class NotifyList {
public:
    using Handler = std::function<void()>;
    using Id = std::uint64_t;

    /// Drops every handler and keeps only this one (the record's owner binds its save first).
    Id Bind(Handler handler) {
        Clear();
        return Add(std::move(handler));
    }
    /// Appends a handler; the id removes it again.
    Id Add(Handler handler) {
        if (!handler) return 0;
        auto entry = std::make_shared<Entry>(Entry{++lastId_, std::move(handler), true});
        entries_.push_back(entry);
        return entry->id;
    }
    /// True when the handler was there.
    bool Remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->live = false;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    void Invoke() const {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->live) e->handler();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Id lastId_ = 0;
};

}  // namespace Varno::Data
