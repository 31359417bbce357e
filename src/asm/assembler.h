#pragma once
// The text assembler: turns the prepared lines of a program text into the engine's program
// list, one code per line. A request collects the step labels, then walks the lines one
// after another rewriting jump operands that name a label into the label's step number;
// when the walk has passed the last line, the code pass looks every line up and appends all
// codes in one go.
//
// The assembler keeps no time. Whoever drives it asks for one walk step at a time and is
// told what the next one waits for: the window paces the walk on its timers
// (calculator/paced_program_store.h) so that it stays live; assemble_now walks at once.
#include <cstdint>
#include <functional>
#include <string>

#include "asm/alias_table.h"
#include "asm/hiOrvFOR.h"
#include "asm/label_list.h"
#include "asm/line_walk.h"
#include "base/list_object.h"

namespace mk61x {

// What a walk step was, and so what the walk waits for before its next step.
enum class WalkStep {
  LineRead,  // a line was read (and an operand resolved): the next step comes after the pace period
  Division,  // a line starting with ":": the next step comes after the pace period, the guard runs on
  Empty,     // an empty line: only the guard period carries the walk on
  Passed,    // the walk has passed the last line: the code pass is due (Assembler::finish)
};

class Assembler {
 public:
  // Reads and rewrites `prepared`, appends to `program`; both are read at run time.
  Assembler(ListObject& prepared, ListObject& program);

  // Starts a request: collects the labels and takes walk step 0, or passes at once when
  // there are no lines. A request during a walk starts over; one during a code pass (from
  // its events) stops that pass after its current line.
  WalkStep start();
  // The walk's next step, while walking(): the next line, or Passed after the last.
  WalkStep step();
  // Between start() and the step that passed the last line.
  bool walking() const { return walking_; }
  // The code pass, once the walk has passed: appends every line's code, then Finished.
  void finish();

  std::function<void()> on_finished;                         // the last code is appended
  std::function<void(const std::string&)> on_code_appended;  // one per code, in order
  // The walk takes line `line` (from 0) of `lines`, once per line; for a face that shows how
  // far a store has come.
  std::function<void(std::size_t line, std::size_t lines)> on_line_walked;

  // The table every line is looked up in, for the text check.
  const AliasTable& alias_table() const { return table_; }

 private:
  WalkStep walk_step(std::int64_t line);

  ListObject& prepared_;
  ListObject& program_;
  const AliasTable& table_;
  THIOrvFOR loop_;
  LabelList labels_;
  LineWalk walk_{table_};
  std::int64_t last_line_ = -1;
  bool walking_ = false;
  WalkStep taken_ = WalkStep::Passed;  // what the loop's last event made of its step
  std::uint64_t request_ = 0;          // lets a code pass see that a new request has begun
};

// Runs a whole request at once: the same walk and code pass as the paced walk, the same
// program list, line for line. For the headless runner.
void assemble_now(ListObject& prepared, ListObject& program);

}  // namespace mk61x
