#pragma once
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace Game::Scripts {

/// Hashes and compares object references by their handle, so a key whose target has died stays a
/// key of its own (it just never matches a live reference again).
struct RefKey {
    template <class T>
    size_t operator()(const platform::Ref<T>& r) const noexcept {
        const platform::Handle h = r.handle();
        return std::hash<uint64_t>{}((uint64_t(h.index) << 32) | h.generation);
    }
    template <class T>
    bool operator()(const platform::Ref<T>& a, const platform::Ref<T>& b) const noexcept {
        return a.handle() == b.handle();
    }
};

/// A dictionary enumerated in insertion order: boards, trains and passengers walk their maps "in
/// order", and that order decides which passenger or end cell comes first. Lookups are hashed.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    const std::vector<Entry>& entries() const { return entries_; }

    bool contains(const K& key) const { return index_.count(key) != 0; }
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    /// The value under key, appended (default-made) when missing.
    V& operator[](const K& key) {
        auto [it, fresh] = index_.emplace(key, entries_.size());
        if (fresh) entries_.emplace_back(key, V{});
        return entries_[it->second].second;
    }
    /// Replaces the value of a present key in place, else appends.
    void set(const K& key, V value) { (*this)[key] = std::move(value); }
    /// Removes the key; later entries keep their order.
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const size_t at = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t, Hash, Eq> index_;
};

/// An ordered map keyed by object references.
template <class T, class V>
using RefMap = OrderedMap<platform::Ref<T>, V, RefKey, RefKey>;

}  // namespace Game::Scripts
