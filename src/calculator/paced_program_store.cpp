#include "calculator/paced_program_store.h"

namespace mk61x {

PacedProgramStore::PacedProgramStore(Calculator& calculator, TimerService& timers)
    : calculator_(calculator), assembler_(calculator.prepared_lines(), codes_, timers) {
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
  assembler_.assemble();
  return started;
}

void PacedProgramStore::finished() {
  calculator_.store_program_list(codes_.take_items());
  if (on_finished) on_finished();
}

}  // namespace mk61x
