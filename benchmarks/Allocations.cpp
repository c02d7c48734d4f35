/*
 * Replaces the global allocation operators with malloc and free plus one atomic counter, so the
 * difference between two readings tells how many allocations ran in between.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

std::atomic<std::size_t> allocationCount;

} // namespace

std::size_t AllocationCount()
{
    return allocationCount;
}

// The standard library's array and non-throwing forms call these.

void* operator new(std::size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would look like a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
