#pragma once
// What a debugger asks of the calculator besides a run (run_request.h): whether a condition
// or a register name reads, the source line each step came from, and a step back through
// the codes a run kept (RunRequest::keep_history).
#include <cstddef>
#include <optional>
#include <string_view>

#include "calculator/run_request.h"

namespace mk61x {

class Calculator;

// A breakpoint's condition as RunRequest::ConditionalBreak takes it (cp1251): whether it
// reads as one.
bool is_condition(std::string_view text);
// «R5», «Ra» to «Re», «R15» to «R1200» (the R in either case): the register's number.
std::optional<unsigned> register_number_of(std::string_view text);

// The line of the stored program's text (from 1) that step `step` came from; for a program
// list, the item's own line. Nothing past the program.
std::optional<std::size_t> source_line_of_step(const Calculator& calculator, unsigned step);

// The step the calculator holds: where the last run (or step back) left off, from which a
// run goes on when its step box is not taken; 0 at first.
unsigned held_step(const Calculator& calculator);

// How many executed codes a step back can take back.
std::size_t history_size(const Calculator& calculator);
// Takes the newest kept code back: the machine as it was before that code, the register list
// written back as a run's end writes it, and the start values carried, so that the next run
// from the step it shows goes on exactly there. The outcome shows it as an interrupted run
// of no codes; nothing while a run goes on or when no code is kept.
std::optional<RunOutcome> step_back(Calculator& calculator);

}  // namespace mk61x
