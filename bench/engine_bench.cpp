// Engine speed: each kernel run by the engine element and by its three native loops in
// every iteration. Reported: MK-61 steps per second, the time ratio interpreter ÷ each
// native loop (ratio_semantic is the one the goals are set against: the program's own
// semantics in their fastest exact native form; ratio_native the loop as first written;
// ratio_plain an integer-counted loop, for context), and the heap allocations while the
// loop runs. The same kernels also run watched, as a debugger runs them: with a trace
// listener that counts the codes, or with a breakpoint the kernel never reaches; those
// report the ratio to the unwatched run too, measured beside them in every iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "allocation_counter.h"
#include "engine/hiOrv61.h"
#include "engine/history.h"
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

enum class Watching { Nothing, Trace, Breakpoint, History };

// A kernel reads no "Input" and makes no "Output".
struct NoExchange final : MachineIo {
  double input() override { return 0; }
  void output(double) override {}
};

void engine_kernel(benchmark::State& state, const Kernel& kernel, Watching watching) {
  THIOrv61 engine;
  const RunStart start{.angle = kernel.angle};
  NoExchange io;
  std::vector<std::string> registers;
  LoopAllocations loop_allocations;
  engine.limits.on_check = [&] { loop_allocations.check(); };
  std::uint64_t traced = 0;
  if (watching == Watching::Trace) engine.watch.on_code = [&](const ExecutedCode&, const Machine&) { ++traced; };
  if (watching == Watching::Breakpoint) engine.watch.breakpoints.add(kProgramSteps - 1);
  History history;
  if (watching == Watching::History) engine.watch.history = &history;

  // The unwatched run beside a watched one.
  THIOrv61 unwatched;
  std::vector<std::string> unwatched_registers;

  const NativeRegisters loaded = load_native_registers(kernel.registers);
  double engine_seconds = 0, unwatched_seconds = 0;
  double native_seconds[3] = {};
  std::uint64_t steps = 0, run_allocations = 0, most_loop_allocations = 0;
  for (auto _ : state) {
    registers = kernel.registers;
    loop_allocations = {};
    traced = 0;

    RunReport report;
    const std::uint64_t before = allocations();
    const double run = seconds_of([&] { report = engine.run(start, kernel.program, registers, io); });
    run_allocations += allocations() - before;
    bool same_work = report.end == RunEnd::Stop;
    const NativeLoop loops[3] = {kernel.native, kernel.semantic, kernel.plain};
    for (int k = 0; k < 3; ++k) {
      NativeRegisters native_registers = loaded;
      long double native_x = 0;
      native_seconds[k] += seconds_of([&] { native_x = loops[k](native_registers); });
      same_work = same_work && native_x == engine.machine().x;
    }
    if (!same_work) {
      state.SkipWithError("a native loop does not compute what the engine computes");
      break;
    }
    if (watching != Watching::Nothing) {
      unwatched_registers = kernel.registers;
      unwatched_seconds += seconds_of([&] { unwatched.run(start, kernel.program, unwatched_registers, io); });
      if (unwatched.machine().x != engine.machine().x) {
        state.SkipWithError("the watched run does not compute what the unwatched run computes");
        break;
      }
    }
    if (watching == Watching::Trace && traced != report.steps_executed) {
      state.SkipWithError("the listener did not see every code");
      break;
    }
    state.SetIterationTime(run);
    engine_seconds += run;
    steps += report.steps_executed;
    most_loop_allocations = std::max(most_loop_allocations, loop_allocations.count());
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["steps_per_s"] = static_cast<double>(steps) / engine_seconds;
  state.counters["ns_per_step"] = engine_seconds * 1e9 / static_cast<double>(steps);
  state.counters["semantic_ms"] = native_seconds[1] * 1e3 / runs;
  state.counters["ratio_native"] = engine_seconds / native_seconds[0];
  state.counters["ratio_semantic"] = engine_seconds / native_seconds[1];
  state.counters["ratio_plain"] = engine_seconds / native_seconds[2];
  state.counters["loop_allocs"] = static_cast<double>(most_loop_allocations);
  state.counters["run_allocs"] = static_cast<double>(run_allocations) / runs;
  if (watching != Watching::Nothing) state.counters["ratio_to_unwatched"] = engine_seconds / unwatched_seconds;
}

const bool registered = [] {
  const std::pair<const char*, Watching> ways[] = {{"", Watching::Nothing},
                                                   {"/traced", Watching::Trace},
                                                   {"/breakpoint", Watching::Breakpoint},
                                                   {"/history", Watching::History}};
  for (const auto& [suffix, watching] : ways)
    for (const Kernel& kernel : kernels())
      benchmark::RegisterBenchmark(("engine/" + kernel.name + suffix).c_str(), engine_kernel, kernel, watching)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace mk61x::bench
