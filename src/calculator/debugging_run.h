#pragma once
// Inside the calculator: how a run request's debugging reaches the engine's watch, and how
// the engine's report of a halt comes back as the door's StopReason; the step-to-line map.
#include <cstddef>
#include <optional>
#include <vector>

#include "calculator/calculator_core.h"

namespace mk61x {

// The line (from 1) each step of a program text just prepared comes from: the assembler
// makes one step of every prepared line.
std::vector<std::size_t> step_lines_of(const TextPreprocessor& preprocessor);

// The source line of a step (from 1), by the program's map; the caller holds core.lists.
std::optional<std::size_t> line_of_step(const Calculator::Core& core, unsigned step);

// What `request` asks of the run, put on the engine's watch; traced codes go to `io` with
// their lines, looked up in `step_lines` (a copy of the program's map, taken when the run
// starts, or nothing for a program list).
void watch_run(Calculator::Core& core, const RunRequest& request, RunIo& io,
               const std::optional<std::vector<std::size_t>>& step_lines);

// The lines and the reason of the halt in `outcome`, from the engine's report.
void describe_end(const RunRequest& request, const RunReport& report,
                  const std::optional<std::vector<std::size_t>>& step_lines, RunOutcome& outcome);

}  // namespace mk61x
