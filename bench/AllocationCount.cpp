#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced operators below pair malloc with free; the optimiser cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace fretlore::bench {

long AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

} // namespace fretlore::bench
