/*
 * Replaces the program's global operator new and delete so that each allocation made through new
 * adds one to a shared counter. A benchmark reads the counter before and after its loop and takes
 * the difference; frees are not subtracted.
 */
#include "bench/_Game/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Sanitizer builds keep their own allocator: nothing is counted there (benchmarks are measured in
// the release build).
#if defined(__SANITIZE_ADDRESS__)
#define TRAINPUZZLE_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAINPUZZLE_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef TRAINPUZZLE_COUNT_ALLOCATIONS
#define TRAINPUZZLE_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

// Stays outside the condition below, so sanitizer builds still link and get 0.
uint64_t Allocations::count() { return g_allocations.load(std::memory_order_relaxed); }

#if TRAINPUZZLE_COUNT_ALLOCATIONS
namespace {

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for 1 byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at
    // alignment 16 become 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Memory from malloc and from aligned_alloc both goes back through free, so every form of delete
// can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#endif
