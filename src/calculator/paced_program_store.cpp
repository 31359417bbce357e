#include "calculator/paced_program_store.h"

#include "asm/alias_table.h"
#include "asm/assembler.h"
#include "asm/text_check.h"
#include "calculator/calculator_core.h"
#include "calculator/warnings_of.h"

namespace mk61x {

struct PacedProgramStore::Walk {
  Walk(Calculator::Core& core, TimerService& timers) : assembler(core.preprocessor.prepared_lines(), codes, timers) {}
  StringList codes;  // what the code pass appends, handed over in one go
  Assembler assembler;
};

PacedProgramStore::PacedProgramStore(Calculator& calculator, TimerService& timers)
    : calculator_(calculator), walk_(std::make_unique<Walk>(calculator.core(), timers)) {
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
  TextPreprocessor& preprocessor = calculator_.core().preprocessor;
  preprocessor.run(StringList(editor_lines));
  if (preprocessor.too_long()) {
    finished();
    return {.prepared_lines = 0, .warnings = {}, .stored = false};
  }
  // Before the walk rewrites the jump operands.
  Started started{preprocessor.prepared_lines().count(),
                  warnings_of(check_program_text(preprocessor, AliasTable::builtin(), unmapped_by_line))};
  walk_->assembler.assemble();
  return started;
}

void PacedProgramStore::finished() {
  calculator_.store_program_list(walk_->codes.take_items());
  if (on_finished) on_finished();
}

}  // namespace mk61x
