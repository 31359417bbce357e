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
  // Catches SIGINT for `calculator` until destroyed, which is to be once the results are
  // written (after a SIGINT, to the end of the program). The first SIGINT halts the run; further ones within a second
  // of it are ignored, so that the results survive a sender that signals twice at once (timeout(1) signals the process,
  // then its group). One a second or more after the first ends the program at once: a user pressing Ctrl-C again, on a
  // run that does not come back to a poll (a prompt the terminal never answers) or on output nobody takes.
  explicit InterruptSignal(Calculator& calculator);
  ~InterruptSignal();
  InterruptSignal(const InterruptSignal&) = delete;
  InterruptSignal& operator=(const InterruptSignal&) = delete;
};

}  // namespace mk61x::cli
