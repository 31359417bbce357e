// A run allocates nothing on the heap while it executes: counted with a replaced
// operator new between two "Output" codes that bracket a loop of every common family.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine_harness.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacement pair below is matched by construction; GCC cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mk61x {
namespace {

TEST(Allocation, NoneWhileTheLoopRuns) {
  testing::EngineHarness h;
  std::vector<long> at_output;
  at_output.reserve(2);
  h.outputs.reserve(2);  // the harness keeps every output
  h.on_output = [&](double) { at_output.push_back(allocations.load()); };
  // Output; 1 +; ПП 14; KП-x5 sin x² √ +; FL0 1; Output С/П; 14: KНОП В/О
  const RunReport r =
      h.run("5F 01 10 53 14 D5 1C 22 21 10 5D 1 5F 50 54 52", {.registers = {"100000", "0", "0", "0", "0", "5"}});
  EXPECT_EQ(r.end, RunEnd::Stop);
  ASSERT_EQ(at_output.size(), 2u);
  EXPECT_GT(r.steps_executed, 1'000'000u);
  EXPECT_EQ(at_output[1] - at_output[0], 0);
}

}  // namespace
}  // namespace mk61x
