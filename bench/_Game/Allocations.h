#pragma once
#include <cstdint>

/// Counts the heap allocations of the whole benchmark program (it replaces operator new).
class Allocations {
public:
    static uint64_t count();
};
