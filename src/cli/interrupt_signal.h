#pragma once
// Ctrl-C during a run halts it like С/П. The signal handler only raises a flag; the run
// polls it between codes and halts itself, so the results so far can still be printed.
namespace mk61x::cli {

class InterruptSignal {
 public:
  // Catches SIGINT until destroyed. A second Ctrl-C ends the program at once, for a run
  // that does not come back to a poll (a prompt the terminal never answers, say).
  InterruptSignal();
  ~InterruptSignal();
  InterruptSignal(const InterruptSignal&) = delete;
  InterruptSignal& operator=(const InterruptSignal&) = delete;

  bool raised() const;
};

}  // namespace mk61x::cli
