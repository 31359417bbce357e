#include "calculator/paced_program_store.h"

namespace mk61x {

PacedProgramStore::PacedProgramStore(Calculator& calculator, TimerService& timers)
    : calculator_(calculator), assembler_(calculator.prepared_lines(), codes_, timers) {
  assembler_.on_finished = [this] { finished(); };
  assembler_.on_line_walked = [this](std::size_t line, std::size_t lines) {
    if (on_progress) on_progress(line, lines);
  };
}

std::size_t PacedProgramStore::start(const std::vector<std::string>& editor_lines) {
  calculator_.clear_program();
  codes_.clear();
  calculator_.preprocessor().run(StringList(editor_lines));
  const std::size_t prepared = calculator_.prepared_lines().count();
  assembler_.assemble();
  return prepared;
}

void PacedProgramStore::finished() {
  calculator_.store_program_list(codes_.items());
  if (on_finished) on_finished();
}

}  // namespace mk61x
