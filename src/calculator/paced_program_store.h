#pragma once
// The program transfer as the window makes it: the program is emptied, the editor's lines
// are prepared, and the assembler walks them one line per tick of the face's timers, so the
// window stays live meanwhile; when the walk has passed the last line all codes become the
// calculator's program at once and the store reports that it has finished.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "asm/timer.h"
#include "calculator/calculator.h"

namespace mk61x {

class PacedProgramStore {
 public:
  // Both must outlive the store.
  PacedProgramStore(Calculator& calculator, TimerService& timers);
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
