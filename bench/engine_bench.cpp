// Engine speed: each kernel run by the engine element and by its native loop in every
// iteration. Reported: MK-61 steps per second, the time ratio interpreter ÷ native, and
// the heap allocations while the loop runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "allocation_counter.h"
#include "engine/hiOrv61.h"
#include "kernels.h"
#include "stopwatch.h"

namespace mk61x::bench {
namespace {

// The allocations between the first and the last check of a run: the loop alone, without
// loading and write-back.
class LoopAllocations {
 public:
  void check() {
    const std::uint64_t now = allocations();
    if (first_ == kNone) first_ = now;
    last_ = now;
  }
  std::uint64_t count() const { return first_ == kNone ? 0 : last_ - first_; }

 private:
  static constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t first_ = kNone;
  std::uint64_t last_ = kNone;
};

void engine_kernel(benchmark::State& state, const Kernel& kernel) {
  THIOrv61 engine;
  StringList program(kernel.program);
  StringList registers;
  engine.links.program = [&] { return &program; };
  engine.links.registers = [&] { return &registers; };
  engine.properties.angle_mode = kernel.angle_mode;
  LoopAllocations loop_allocations;
  engine.limits.on_check = [&] { loop_allocations.check(); };

  const NativeRegisters loaded = load_native_registers(kernel.registers);
  double engine_seconds = 0, native_seconds = 0;
  std::uint64_t steps = 0, run_allocations = 0, most_loop_allocations = 0;
  for (auto _ : state) {
    registers = StringList(kernel.registers);
    NativeRegisters native_registers = loaded;
    loop_allocations = {};

    RunReport report;
    const std::uint64_t before = allocations();
    const double run = seconds_of([&] { report = engine.doRun(); });
    run_allocations += allocations() - before;
    long double native_x = 0;
    const double native = seconds_of([&] { native_x = kernel.native(native_registers); });

    if (report.end != RunEnd::Stop || native_x != engine.machine().x) {
      state.SkipWithError("the native loop does not compute what the engine computes");
      break;
    }
    state.SetIterationTime(run);
    engine_seconds += run;
    native_seconds += native;
    steps += report.steps_executed;
    most_loop_allocations = std::max(most_loop_allocations, loop_allocations.count());
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["steps_per_s"] = static_cast<double>(steps) / engine_seconds;
  state.counters["ns_per_step"] = engine_seconds * 1e9 / static_cast<double>(steps);
  state.counters["native_ms"] = native_seconds * 1e3 / runs;
  state.counters["ratio_to_native"] = engine_seconds / native_seconds;
  state.counters["loop_allocs"] = static_cast<double>(most_loop_allocations);
  state.counters["run_allocs"] = static_cast<double>(run_allocations) / runs;
}

const bool registered = [] {
  for (const Kernel& kernel : kernels())
    benchmark::RegisterBenchmark(("engine/" + kernel.name).c_str(), engine_kernel, kernel)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace mk61x::bench
