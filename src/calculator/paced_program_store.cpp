#include "calculator/paced_program_store.h"

namespace mk61x {

PacedWalk::PacedWalk(Assembler& assembler, TimerService& timers)
    : assembler_(assembler),
      pace_(timers.one_shot(kPacePeriod, [this] { pace_expired(); })),
      guard_(timers.one_shot(kGuardPeriod, [this] { guard_expired(); })) {}

void PacedWalk::start() { follow(assembler_.start()); }

void PacedWalk::follow(Assembler::WalkStep step) {
  using enum Assembler::WalkStep;
  if (step == Passed) {
    pace_->disarm();
    guard_->disarm();
    assembler_.finish();
    return;
  }
  // Arming a running timer keeps its expiry where it was.
  guard_->arm();
  if (step == LineRead) guard_->disarm();
  if (step != Empty) pace_->arm();
}

void PacedWalk::pace_expired() {
  if (assembler_.walking()) follow(assembler_.step());
}

void PacedWalk::guard_expired() {
  if (assembler_.walking()) pace_->arm();
}

PacedProgramStore::PacedProgramStore(Calculator& calculator, TimerService& timers)
    : calculator_(calculator), assembler_(calculator.prepared_lines(), codes_), walk_(assembler_, timers) {
  assembler_.on_finished = [this] { finished(); };
  assembler_.on_line_walked = [this](std::size_t line, std::size_t lines) {
    if (on_progress) on_progress(line, lines);
  };
}

PacedProgramStore::Started PacedProgramStore::start(const std::vector<std::string>& editor_lines,
                                                   std::span<const std::size_t> unmapped_by_line) {
  calculator_.clear_program();
  codes_.clear();
  calculator_.preprocessor().run(StringList(editor_lines));
  if (calculator_.preprocessor().too_long()) {
    finished();
    return {.prepared_lines = 0, .warnings = {}, .stored = false};
  }
  // Before the walk rewrites the jump operands.
  Started started{calculator_.prepared_lines().count(), calculator_.check_prepared_text(unmapped_by_line)};
  walk_.start();
  return started;
}

void PacedProgramStore::finished() {
  calculator_.store_program_list(codes_.take_items());
  if (on_finished) on_finished();
}

}  // namespace mk61x
