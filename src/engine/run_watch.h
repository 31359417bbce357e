#pragma once
// What a debugger asks of a run: a listener that sees every executed code, breakpoint
// steps the run halts before (some only while a condition holds), a step to run to, a
// return to wait for, registers to watch and a history to keep. Breakpoints, the step to
// run to and the return are stop marks in the decoded program, which the plain loop halts
// on at full speed; a listener, watched registers and a history take the watched loop,
// which goes code by code (run_loop.h).
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/machine.h"
#include "engine/watch_conditions.h"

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

 private:
  std::bitset<kProgramCells> steps_;
};

// A breakpoint that halts the run only while its condition holds.
struct ConditionalBreakpoint {
  std::uint16_t step;
  WatchCondition condition;
  std::size_t index;  // which of the caller's conditions it is, for the report
};

class History;

// Why a run halted, besides С/П from outside and the step budget.
enum class HaltKind : std::uint8_t { Break, Condition, Watch, RunTo, Return };

struct HaltReason {
  HaltKind kind;
  std::uint16_t step;                    // the step of the next code
  std::optional<unsigned> watched;       // Watch: the register that changed
  std::optional<std::size_t> condition;  // Condition: its index
};

// What a run halts for and how it is watched is settled when it starts; the listener must
// not be replaced while it is being called.
struct RunWatch {
  // Called after every executed code, once the overflow check after it has run, so the
  // machine shows X and Y as the code left them. It may call THIOrv61::request_interrupt(),
  // which halts the run after this code.
  std::function<void(const ExecutedCode&, const Machine&)> on_code;
  // The run halts before executing a step of this set, as an interrupt; never before the
  // first code of a run, so a run started on a breakpoint goes on from it.
  Breakpoints breakpoints;
  // Breakpoints with a condition: the run halts before their step while it holds.
  std::vector<ConditionalBreakpoint> conditions;
  // The run halts before executing this step (not before its first code).
  std::optional<std::uint16_t> run_to;
  // The run halts right after the first В/О that returns below the call depth it started
  // at; from an empty return stack, after the first В/О.
  bool until_return = false;
  // The first code runs as one step: a call (ПП, KПП) runs on until its subroutine returns,
  // any other code halts the run after it.
  bool step_over = false;
  // The run halts right after a code that changed one of these registers (its 80-bit value).
  std::vector<unsigned> watched_registers;
  // Every executed code is recorded before it runs: code by code when the run goes so
  // anyway, else from checkpoints once the run has ended (history_tail.h).
  History* history = nullptr;

  // The run goes code by code.
  bool watched() const { return on_code || !watched_registers.empty() || history != nullptr; }
  bool active() const {
    return watched() || !breakpoints.empty() || !conditions.empty() || run_to || until_return || step_over;
  }
};

}  // namespace mk61x
