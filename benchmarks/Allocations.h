#pragma once

#include <cstddef>

/// How often this process has called `operator new`, on any thread.
std::size_t AllocationCount();
