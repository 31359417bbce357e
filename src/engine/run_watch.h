#pragma once
// What a debugger asks of a run: a listener that sees every executed code, and breakpoint
// steps the run halts before. A run with neither goes through the plain loop and pays
// nothing for them; a run with either goes through the watched loop (run_loop.h).
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/machine.h"

namespace mk61x {

// One executed code, as the trace shows it.
struct ExecutedCode {
  std::uint16_t step;  // where the code stands (not where the step counter moved on to)
  std::uint16_t code;
  // The cell after the code, for the codes that use it as an operand when they run (the
  // run's operand column of the code table). The cell after 7F, 8F, ... EF is executed as
  // a code of its own and shows as one.
  std::optional<std::uint16_t> operand;
};

// Breakpoint steps 0 to 12000, one bit per program cell.
class Breakpoints {
 public:
  void add(unsigned step) {
    if (step <= kStopStep) steps_.set(step);
  }
  void remove(unsigned step) {
    if (step <= kStopStep) steps_.reset(step);
  }
  void clear() { steps_.reset(); }
  bool contains(unsigned step) const { return step < steps_.size() && steps_[step]; }
  bool empty() const { return steps_.none(); }

  // The loop's test: any step the step counter can hold (0 to 12001), without a bound check.
  bool at(std::uint16_t step) const { return steps_[step]; }

 private:
  std::bitset<kProgramCells> steps_;
};

// Whether a run is watched is settled when it starts (active()). During a watched run the
// breakpoints may change between two codes (from onOutput or the message check, say); the
// listener must not be replaced while it is being called.
struct RunWatch {
  // Called after every executed code, once the overflow check after it has run, so the
  // machine shows X and Y as the code left them. It may call THIOrv61::request_interrupt(),
  // which halts the run after this code.
  std::function<void(const ExecutedCode&, const Machine&)> on_code;
  // The run halts before executing a step of this set, as an interrupt; never before the
  // first code of a run, so a run started on a breakpoint goes on from it.
  Breakpoints breakpoints;

  bool active() const { return on_code || !breakpoints.empty(); }
};

}  // namespace mk61x
