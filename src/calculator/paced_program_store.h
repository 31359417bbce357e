#pragma once
// The program transfer as the window makes it: the program is emptied, the editor's lines
// are prepared, and the assembler walks them on the ticks of the face's timers, each tick
// taking as many lines as fit in a few milliseconds, so the window stays live meanwhile and a
// long program is stored in a fraction of a second; when the walk has passed the last line
// all codes become the calculator's program at once and the store reports that it has
// finished.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/timer_service.h"

namespace mk61x {

class Assembler;
enum class WalkStep;

// The assembler's walk paced on two one-shot timers. Step 0 runs at once; each expiry of
// the pace timer takes the next steps, as many as the pace allows. The last step of a tick
// arms the guard timer; a line read disarms it and arms the pace timer, a ":" line arms the
// pace timer and leaves the guard running, an empty line leaves the walk to the guard, whose
// expiry arms the pace timer. Once the walk has passed the last line both are disarmed and
// the code pass runs, and an expiry after that does nothing. With one line a tick, every
// step comes one pace period after the one before, the guard's period and a pace period
// after an empty line.
// How many steps one tick of the walk takes: lines until `most_time` has passed since the
// tick began, `most_lines` at most, one at least.
struct WalkPace {
  std::size_t most_lines = SIZE_MAX;
  std::chrono::microseconds most_time{4000};
};

class PacedWalk {
 public:
  static constexpr std::chrono::milliseconds kPacePeriod{12};
  static constexpr std::chrono::milliseconds kGuardPeriod{60};

  // Both must outlive the walk.
  PacedWalk(Assembler& assembler, TimerService& timers, WalkPace pace = {});

  // Starts a request of the assembler: step 0 runs before it returns, and with no lines
  // the code pass too. The same two timers serve every request.
  void start();

 private:
  void follow(WalkStep step);
  void pace_expired();
  void guard_expired();

  Assembler& assembler_;
  WalkPace pace_of_ticks_;
  std::unique_ptr<OneShotTimer> pace_;
  std::unique_ptr<OneShotTimer> guard_;
};

class PacedProgramStore {
 public:
  // Both must outlive the store.
  PacedProgramStore(Calculator& calculator, TimerService& timers, WalkPace pace = {});
  ~PacedProgramStore();

  struct Started {
    std::size_t prepared_lines;
    std::vector<Warning> warnings;  // as Calculator::store_program_text gives them
    // False for a text too long for any program: the program stays empty, and the store
    // has finished already.
    bool stored = true;
  };
  // Starts a store. Step 0 of the walk runs before it returns; with no prepared lines the
  // store has finished by then. A store started during another starts that one over.
  // `unmapped_by_line` as for Calculator::store_program_text.
  Started start(const std::vector<std::string>& editor_lines, std::span<const std::size_t> unmapped_by_line = {});

  // Between start() and the end of the walk, when the new program is the calculator's.
  bool storing() const;

  // The walk has come to line `line` (from 0) of `lines`; one call per line.
  std::function<void(std::size_t line, std::size_t lines)> on_progress;
  // The new program is the calculator's.
  std::function<void()> on_finished;

 private:
  struct Walk;
  void finished();

  Calculator& calculator_;
  std::unique_ptr<Walk> walk_;
};

}  // namespace mk61x
