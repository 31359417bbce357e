#pragma once
// The text assembler: turns the prepared lines of a program text into the engine's program
// list, one code per line. A request collects the step labels, walks the lines one per pace
// tick (so the window stays live) rewriting jump operands that name a label into the label's
// step number, then looks every line up and appends all codes in one go.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "asm/alias_table.h"
#include "asm/hiOrvFOR.h"
#include "asm/label_list.h"
#include "asm/line_walk.h"
#include "asm/timer.h"
#include "base/list_object.h"

namespace mk61x {

class Assembler {
 public:
  static constexpr std::chrono::milliseconds kPacePeriod{12};
  static constexpr std::chrono::milliseconds kGuardPeriod{60};

  // Reads and rewrites `prepared`, appends to `program`; both are read at run time.
  Assembler(ListObject& prepared, ListObject& program, TimerService& timers);

  // Starts a request. Step 0 of the walk runs before it returns; with no lines the codes
  // (none) and Finished come before it returns too. A request during a walk starts over.
  void assemble();

  std::function<void()> on_finished;                         // the last code is appended
  std::function<void(const std::string&)> on_code_appended;  // one per code, in order
  // The walk takes line `line` (from 0) of `lines`, once per line; for a face that shows how
  // far a store has come.
  std::function<void(std::size_t line, std::size_t lines)> on_line_walked;

  // Passed through unchanged to the listing builder.
  ListObject& program_list() { return program_; }
  ListObject& prepared_lines() { return prepared_; }

  // The table every line is looked up in, for the text check.
  const AliasTable& alias_table() const { return table_; }

 private:
  void walk_step(std::int64_t line);
  void pace_expired();
  void guard_expired();
  void code_pass();

  ListObject& prepared_;
  ListObject& program_;
  const AliasTable& table_;
  std::unique_ptr<OneShotTimer> pace_;
  std::unique_ptr<OneShotTimer> guard_;
  THIOrvFOR loop_;
  LabelList labels_;
  LineWalk walk_{table_};
  std::int64_t last_line_ = -1;
  bool walking_ = false;
  std::uint64_t request_ = 0;  // lets a code pass see that a new request has begun
};

// Runs a whole request at once, with expiries fired as soon as they are armed: the same
// passes as the paced walk, the same program list, line for line. For the headless runner.
void assemble_now(ListObject& prepared, ListObject& program);

}  // namespace mk61x
