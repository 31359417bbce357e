// The text side: the listing of 12000 steps, the register listing of 1200 registers, the
// preprocessor on 12000 editor lines and the assembler's synchronous entry point on 12000
// prepared lines, each against copying the same lines into a list, side by side in every
// iteration. Reported: time per line, the ratio to copying, and allocations per line.
#include <benchmark/benchmark.h>

#include <functional>

#include "allocation_counter.h"
#include "asm/assembler.h"
#include "bench_inputs.h"
#include "stopwatch.h"
#include "text/listing_builder.h"
#include "text/register_listing_builder.h"
#include "text/text_preprocessor.h"

namespace mk61x::bench {
namespace {

// The baseline: every line read from the list and appended to a fresh one.
void copy_lines(const ListObject& from) {
  StringList to;
  for (std::size_t i = 0; i < from.count(); ++i) to.append(*from.get(i));
  benchmark::DoNotOptimize(to);
}

// `prepare` sets up an iteration outside the timing; `work` is the subject.
void against_copying(benchmark::State& state, const std::vector<std::string>& lines,
                     const std::function<void()>& prepare, const std::function<void()>& work) {
  const StringList input(lines);
  double work_seconds = 0, copy_seconds = 0;
  std::uint64_t work_allocations = 0;
  for (auto _ : state) {
    prepare();
    const std::uint64_t before = allocations();
    const double w = seconds_of(work);
    work_allocations += allocations() - before;
    copy_seconds += seconds_of([&] { copy_lines(input); });
    work_seconds += w;
    state.SetIterationTime(w);
  }
  const double per_iteration = static_cast<double>(state.iterations()) * static_cast<double>(lines.size());
  state.counters["ns_per_line"] = work_seconds * 1e9 / per_iteration;
  state.counters["copy_ns_per_line"] = copy_seconds * 1e9 / per_iteration;
  state.counters["ratio_to_copy"] = work_seconds / copy_seconds;
  state.counters["allocs_per_line"] = static_cast<double>(work_allocations) / per_iteration;
}

void listing(benchmark::State& state, ListingOptions options) {
  const StringList steps(full_program());
  ListingBuilder builder;
  StringList box;
  against_copying(
      state, full_program(), [&] { box.clear(); }, [&] { builder.build(steps, options, append_to(box), LineSink()); });
}

void register_listing(benchmark::State& state, bool raw_values) {
  const std::vector<std::string>& registers = full_registers();
  RegisterListingBuilder builder;
  StringList view;
  against_copying(
      state, full_registers(), [&] { view.clear(); },
      [&] { builder.build(registers, {.raw = raw_values}, append_to(view)); });
}

void preprocessor(benchmark::State& state) {
  const StringList source(editor_lines());
  TextPreprocessor preprocessor;
  against_copying(
      state, editor_lines(), [] {}, [&] { preprocessor.run(source); });
}

void assembler(benchmark::State& state) {
  StringList prepared, program;
  // The walk rewrites jump operands in place: every iteration starts from the same text.
  against_copying(
      state, assembler_lines(),
      [&] {
        prepared = StringList(assembler_lines());
        program.clear();
      },
      [&] { assemble_now(prepared, program); });
}

BENCHMARK_CAPTURE(listing, numbers_mnemonics, ListingOptions{})
    ->Name("text/listing_12000")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(listing, all_columns, ListingOptions{.numbers = true, .mnemonics = true, .codes = true})
    ->Name("text/listing_12000_all_columns")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(register_listing, normalised, false)
    ->Name("text/register_listing_1200")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(register_listing, raw, true)
    ->Name("text/register_listing_1200_raw")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(preprocessor)->Name("text/preprocessor_12000")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(assembler)->Name("asm/assemble_now_12000")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mk61x::bench
