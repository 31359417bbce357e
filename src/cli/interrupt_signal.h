#pragma once
// Ctrl-C during a run halts it like С/П: the signal handler asks the calculator to halt
// between two codes (a lock-free flag the run polls), so the results so far can still be
// printed.
namespace mk61x {
class Calculator;
}

namespace mk61x::cli {

class InterruptSignal {
 public:
  // Catches SIGINT for `calculator` until destroyed. A second Ctrl-C ends the program at
  // once, for a run that does not come back to a poll (a prompt the terminal never
  // answers, say).
  explicit InterruptSignal(Calculator& calculator);
  ~InterruptSignal();
  InterruptSignal(const InterruptSignal&) = delete;
  InterruptSignal& operator=(const InterruptSignal&) = delete;
};

}  // namespace mk61x::cli
