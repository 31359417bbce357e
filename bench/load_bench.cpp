// The cost of a run that is not the loop: loading a 12000-step program list and a
// 1200-register list and writing the 1200 registers back as 23-character texts, against
// one pass of the loop over the same program, measured side by side in every iteration.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bench_inputs.h"
#include "engine/hiOrv61.h"
#include "engine/run_loop.h"
#include "stopwatch.h"

namespace mk61x::bench {
namespace {

void load_and_write_back(benchmark::State& state) {
  THIOrv61 engine;
  const std::vector<std::string> program = full_program();
  std::vector<std::string> registers;
  struct NoExchange final : MachineIo {
    double input() override { return 0; }
    void output(double) override {}
  } io;
  // Started on step 12000, which holds С/П, a run is its loading, one code and its write-back.
  const RunStart start{.step = kStopStep};

  double load_seconds = 0, loop_seconds = 0;
  std::uint64_t load_allocations = 0, loop_steps = 0;
  for (auto _ : state) {
    registers = full_registers();
    const std::uint64_t before = allocations();
    const double load = seconds_of([&] { engine.run(start, program, registers, io); });
    load_allocations += allocations() - before;

    // The machine as loaded, run once from step 0 to the С/П at step 12000.
    Machine machine = engine.machine();
    machine.pc = 0;
    machine.stop = false;
    prepare_run(machine);
    const double loop = seconds_of([&] { loop_steps = execute(machine, UINT64_MAX); });
    if (!machine.stop || machine.error || machine.pc != kStopStep + 1) {
      state.SkipWithError("the program did not run straight through to step 12000");
      break;
    }
    state.SetIterationTime(load);
    load_seconds += load;
    loop_seconds += loop;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["load_ms"] = load_seconds * 1e3 / runs;
  state.counters["loop_pass_us"] = loop_seconds * 1e6 / runs;
  state.counters["loop_steps"] = static_cast<double>(loop_steps);
  state.counters["ratio_to_loop_pass"] = load_seconds / loop_seconds;
  state.counters["allocs"] = static_cast<double>(load_allocations) / runs;
}

BENCHMARK(load_and_write_back)
    ->Name("run/load_and_write_back_12000_1200")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mk61x::bench
