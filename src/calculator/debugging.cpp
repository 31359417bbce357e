/*
 * Answers a debugger's questions from the calculator's core and takes back executed codes one at a
 * time. Queries that read the lists or the history hold the lists' lock. Stepping back also
 * updates the registers and the carried start values, so the next run can resume from the restored
 * state.
 */
#include "calculator/debugging.h"

#include <algorithm>

#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "calculator/debugging_run.h"
#include "calculator/machine_outcome.h"
#include "engine/watch_conditions.h"

namespace mk61x {

bool is_condition(std::string_view text) { return parse_watch_condition(text).has_value(); }

std::optional<unsigned> register_number_of(std::string_view text) { return parse_register_name(text); }

std::optional<std::size_t> source_line_of_step(const Calculator& calculator, unsigned step) {
  const Calculator::Core& core = calculator.core();
  const std::lock_guard lock(core.lists);
  return line_of_step(core, step);
}

unsigned held_step(const Calculator& calculator) { return calculator.core().carried.step; }

std::size_t history_size(const Calculator& calculator) {
  const Calculator::Core& core = calculator.core();
  const std::lock_guard lock(core.lists);
  return core.history.size();
}

std::optional<RunOutcome> step_back(Calculator& calculator) {
  // A run lets go of the lists' lock while the engine works, so the lock alone would not keep this
  // off a busy engine.
  if (calculator.running()) return std::nullopt;
  Calculator::Core& core = calculator.core();
  const std::lock_guard lock(core.lists);
  THIOrv61& engine = core.engine;
  if (!engine.step_back(core.history, core.program, core.registers)) return std::nullopt;
  core.register_count = engine.register_count();
  // The angle unit stays as carried; the step and the stack come from the engine.
  core.carry_from_engine(core.carried.angle);
  RunOutcome outcome = machine_outcome(engine, engine.step(), core.registers, core.register_count);
  outcome.status = RunStatus::Interrupted;
  return outcome;
}

}  // namespace mk61x
