#pragma once
// Heap allocations of the benchmark process, counted by a replaced operator new: the
// benchmarks report how many allocations a run, a load or a listing makes.
#include <cstdint>

namespace mk61x::bench {

// Allocations made so far by this process (every form of operator new).
std::uint64_t allocations();

}  // namespace mk61x::bench
