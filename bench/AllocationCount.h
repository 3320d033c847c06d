#pragma once

// Counts every heap allocation of a benchmark program, so a benchmark can show that a lookup or
// a chord's naming allocates nothing beyond its answer. Link AllocationCount.cpp to use it.
namespace fretlore::bench {

long AllocationCount();

} // namespace fretlore::bench
