/*
 * Replaces the global `operator new` and `operator delete` of the program it is linked into, and
 * adds one to a counter of the calling thread at each allocation. An AllocationCounter notes that
 * counter when it is made and later gives the difference, so several can overlap.
 */
#include "support/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

// The library's array and non-throwing forms come through here too.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a size of 0 with null, which would look like a failure here, so at least
    // one byte is asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

AllocationCounter::AllocationCounter() : _before(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - _before;
}

} // namespace bench
