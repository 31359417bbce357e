/*
 * Stores a program in small slices on timer ticks. The store clears the old program, prepares the
 * lines and starts the walk; each tick steps the assembler, and the last step's result decides
 * which timer brings the next tick. When the walk has passed the last line, the code pass fills
 * the code list and finished() hands it to the calculator.
 */
#include "calculator/paced_program_store.h"

#include <utility>

#include "asm/alias_table.h"
#include "asm/assembler.h"
#include "asm/program_check.h"
#include "calculator/calculator_core.h"
#include "calculator/debugging_run.h"
#include "calculator/program_text.h"
#include "calculator/warnings_of.h"

namespace mk61x {

PacedWalk::PacedWalk(Assembler& assembler, TimerService& timers, WalkPace pace)
    : assembler_(assembler),
      pace_of_ticks_(pace),
      pace_(timers.one_shot(kPacePeriod, [this] { pace_expired(); })),
      guard_(timers.one_shot(kGuardPeriod, [this] { guard_expired(); })) {}

void PacedWalk::start() { follow(assembler_.start()); }

void PacedWalk::follow(WalkStep step) {
  if (step == WalkStep::Passed) {
    // Both timers stop before the code pass: disarming afterwards would also stop a walk begun
    // from its callback.
    pace_->disarm();
    guard_->disarm();
    assembler_.finish();
    return;
  }
  // Arming a running timer keeps its expiry where it was.
  guard_->arm();
  if (step == WalkStep::LineRead) guard_->disarm();
  if (step != WalkStep::Empty) pace_->arm();
}

void PacedWalk::pace_expired() {
  if (!assembler_.walking()) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point began = Clock::now();
  std::size_t lines = 0;
  WalkStep step;
  do {
    // At least one step runs, even with a time limit of zero. Only the last result reaches
    // follow(): a tick that ends on an empty line, with the guard idle, is followed by the next
    // step 60 + 12 = 72 ms later.
    step = assembler_.step();
  } while (step != WalkStep::Passed && ++lines < pace_of_ticks_.most_lines &&
           Clock::now() - began < pace_of_ticks_.most_time);
  follow(step);
}

void PacedWalk::guard_expired() {
  if (assembler_.walking()) pace_->arm();
}

// Member order matters: the codes exist before the assembler is given them, and the paced walk,
// which refers to the assembler, is destroyed before it.
struct PacedProgramStore::Walk {
  Walk(Calculator::Core& core, TimerService& timers, WalkPace pace)
      : assembler(core.preprocessor.prepared_lines(), codes), paced(assembler, timers, pace) {}
  StringList codes;                     // what the code pass appends, handed over in one go
  std::optional<std::string> text;      // the text being stored
  std::vector<std::size_t> step_lines;  // the source line of each code
  Assembler assembler;
  PacedWalk paced;
};

PacedProgramStore::PacedProgramStore(Calculator& calculator, TimerService& timers, WalkPace pace)
    : calculator_(calculator), walk_(std::make_unique<Walk>(calculator.core(), timers, pace)) {
  walk_->assembler.on_finished = [this] { finished(); };
  walk_->assembler.on_line_walked = [this](std::size_t line, std::size_t lines) {
    if (on_progress) on_progress(line, lines);
  };
}

PacedProgramStore::~PacedProgramStore() = default;

PacedProgramStore::Started PacedProgramStore::start(const std::vector<std::string>& editor_lines,
                                                    std::span<const std::size_t> unmapped_by_line) {
  calculator_.clear_program();
  walk_->codes.clear();
  walk_->text.reset();
  TextPreprocessor& preprocessor = calculator_.core().preprocessor;
  preprocessor.run(StringList(editor_lines));
  if (preprocessor.too_long()) {
    finished();
    return {.prepared_lines = 0, .warnings = {}, .stored = false};
  }
  // Before the walk rewrites the jump operands.
  walk_->text = joined_lines(editor_lines);
  Started started{preprocessor.prepared_lines().count(),
                  warnings_of(check_program_text(preprocessor, AliasTable::builtin(), unmapped_by_line))};
  // Set before the walk starts, because with no lines the walk ends inside start() and finished()
  // moves this list away.
  walk_->step_lines = step_lines_of(preprocessor);
  walk_->paced.start();
  return started;
}

bool PacedProgramStore::storing() const { return walk_->assembler.walking(); }

void PacedProgramStore::finished() {
  // After a text that was too long, no text has been set, so the program is stored without one.
  calculator_.core().set_program(walk_->codes.take_items(), std::exchange(walk_->text, std::nullopt),
                                 std::move(walk_->step_lines));
  if (on_finished) on_finished();
}

}  // namespace mk61x
