#pragma once
// Seconds taken by a piece of work, for the benchmarks that time a subject and its baseline
// side by side in every iteration.
#include <chrono>

namespace mk61x::bench {

template <typename Work>
double seconds_of(Work&& work) {
  const auto begin = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace mk61x::bench
