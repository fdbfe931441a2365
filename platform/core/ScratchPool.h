#pragma once
#include <vector>

namespace platform {

/// Lends vectors for the length of a call and keeps them for the next one: a snapshot taken every
/// frame (hooks may change what it was taken from) costs no allocation once the pool is warm.
/// Nested borrows, from hooks run meanwhile, each get a vector of their own.
template <class T>
class ScratchPool {
public:
    class Lease {
    public:
        explicit Lease(ScratchPool& pool) : pool_(pool) {
            if (pool.free_.empty()) return;
            list_ = std::move(pool.free_.back());
            pool.free_.pop_back();
        }
        ~Lease() {
            list_.clear();
            pool_.free_.push_back(std::move(list_));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

    private:
        ScratchPool& pool_;
        std::vector<T> list_;
    };

    /// An empty vector, returned to the pool when the lease goes.
    Lease Borrow() { return Lease(*this); }

private:
    std::vector<std::vector<T>> free_;
};

}  // namespace platform
