/*
 * Prepares the engine's watch before a run and turns the engine's report into the outcome after
 * it. watch_run copies over the request's stops that pass its checks and installs the trace
 * callback; describe_end fills in the error and the halt, each only if reported. Both must get the
 * same request, since a conditional halt comes back as an index into its list.
 */
#include "calculator/debugging_run.h"

#include "base/string_rules.h"
#include "engine/watch_conditions.h"
#include "text/mnemonic_table.h"

namespace mk61x {
namespace {

// The mnemonic column of the listing, without its spaces.
std::string_view mnemonic_of(std::uint16_t code) {
  static const MnemonicTable table;
  return trim(table.entry(code));
}

std::optional<std::size_t> line_in(const std::optional<std::vector<std::size_t>>& step_lines, unsigned step) {
  if (!step_lines) return step < kProgramSteps ? std::optional<std::size_t>(step + 1) : std::nullopt;
  if (step >= step_lines->size()) return std::nullopt;
  return (*step_lines)[step];
}

// The order must follow HaltKind's values, since describe_end uses the kind as the index.
constexpr StopKind kStopKinds[] = {StopKind::Break, StopKind::Condition, StopKind::Watch, StopKind::RunTo,
                                   StopKind::Return};  // by HaltKind

}  // namespace

std::vector<std::size_t> step_lines_of(const TextPreprocessor& preprocessor) {
  std::vector<std::size_t> lines = preprocessor.source_lines();
  for (std::size_t& line : lines) ++line;
  return lines;
}

std::optional<std::size_t> line_of_step(const Calculator::Core& core, unsigned step) {
  // Checked first because line_in without a map would give a line to a step past the program's
  // end.
  if (step >= core.program.size()) return std::nullopt;
  return line_in(core.step_lines, step);
}

void watch_run(Calculator::Core& core, const RunRequest& request, RunIo& io,
               const std::optional<std::vector<std::size_t>>& step_lines) {
  RunWatch& watch = core.engine.watch;
  watch = RunWatch{};
  for (const unsigned step : request.breakpoints) watch.breakpoints.add(step);
  // A condition that does not parse, or whose step is above kStopStep, is left out. The index
  // stored is the request's, so when the first of two is dropped the second still carries 1.
  for (std::size_t i = 0; i < request.conditional_breaks.size(); ++i) {
    const ConditionalBreak& c = request.conditional_breaks[i];
    if (const std::optional<WatchCondition> condition = parse_watch_condition(c.condition);
        condition && c.step <= kStopStep)
      watch.conditions.push_back({static_cast<std::uint16_t>(c.step), *condition, i});
  }
  for (const unsigned reg : request.watches)
    if (reg <= kSpareRegister) watch.watched_registers.push_back(reg);
  // Compared before the cast, which would turn 65541 into step 5.
  if (request.run_to && *request.run_to <= kStopStep) watch.run_to = static_cast<std::uint16_t>(*request.run_to);
  watch.until_return = request.until_return;
  watch.step_over = request.step_over;
  if (request.keep_history) watch.history = &core.history;
  else core.history.clear();
  if (request.trace) {
    // The callback holds io and step_lines by reference, so both must outlive its last call.
    watch.on_code = [&io, &step_lines](const ExecutedCode& executed, const Machine& m) {
      io.code_executed({executed.step, executed.code, executed.operand, mnemonic_of(executed.code), m.x, m.y,
                        line_in(step_lines, executed.step)});
    };
  }
}

void describe_end(const RunRequest& request, const RunReport& report,
                  const std::optional<std::vector<std::size_t>>& step_lines, RunOutcome& outcome) {
  if (report.error) {
    const ErrorPlace& place = *report.error;
    outcome.error =
        RunError{error_cause_id(place.cause),          error_cause_text(place.cause),  place.step, place.code,
                 std::string(mnemonic_of(place.code)), line_in(step_lines, place.step)};
  }
  if (report.halt) {
    const HaltReason& halt = *report.halt;
    StopReason reason{kStopKinds[static_cast<std::size_t>(halt.kind)],
                      halt.step,
                      line_in(step_lines, halt.step),
                      halt.watched,
                      std::nullopt,
                      halt.condition};
    if (halt.condition) reason.condition = request.conditional_breaks[*halt.condition].condition;
    outcome.stopped_by = std::move(reason);
  }
}

}  // namespace mk61x
