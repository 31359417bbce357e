#pragma once
// Direct registers and control flow, 40-6F: stores, recalls, С/П, jumps, calls, returns,
// conditional jumps and the loops FL0-FL3.
//
// The loop has already moved the step counter past the code, so `m.pc` is the operand
// cell of a two-cell code; "skip" steps past it.
#include <algorithm>
#include <cstdint>

#include "engine/engine_math.h"
#include "engine/machine.h"

namespace mk61x::ops {

// A jump target or register operand above the machine's range goes to step 12000 (which
// holds С/П) or to the spare register R1200.
inline unsigned step_operand(const Machine& m) { return std::min<unsigned>(m.program[m.pc], kStopStep); }
inline unsigned register_operand(const Machine& m) { return std::min<unsigned>(m.program[m.pc], kSpareRegister); }

inline void skip(Machine& m) { ++m.pc; }

// 40-4E x-Пn, 4F x-П with the register number in the next cell.
inline void store(Machine& m, unsigned n) {
  m.close_entry();
  move_value(m.reg[n], m.x);
}

inline void store_operand(Machine& m) {
  m.close_entry();
  move_value(m.reg[register_operand(m)], m.x);
  skip(m);
}

// 60-6E П-xn, 6F П-x.
inline void recall(Machine& m, unsigned n) {
  m.close_entry();
  m.lift();
  move_value(m.x, m.reg[n]);
}

inline void recall_operand(Machine& m) {
  m.close_entry();
  m.lift();
  move_value(m.x, m.reg[register_operand(m)]);
  skip(m);
}

// 50 С/П: the entry stays open; the stored step is the one after С/П.
inline void stop(Machine& m) { m.stop = true; }

// 51 БП.
inline void jump(Machine& m) {
  m.close_entry();
  m.pc = static_cast<std::uint16_t>(step_operand(m));
}

// A call stores its return step unless that step would lie at or past 12000, or all 61
// return cells are in use: then it is an error and nothing is stored. It jumps either way.
inline void call_to(Machine& m, unsigned target, unsigned return_step) {
  if (return_step >= kProgramSteps) {
    m.fail(ErrorCause::CallAtMemoryEnd);
  } else if (m.return_pointer >= kReturnCells) {
    m.fail(ErrorCause::ReturnStackFull);
  } else {
    m.returns[m.return_pointer++] = static_cast<std::uint16_t>(return_step);
  }
  m.pc = static_cast<std::uint16_t>(target);
}

// 53 ПП: returns past its operand.
inline void call(Machine& m) {
  m.close_entry();
  call_to(m, step_operand(m), m.pc + 1u);
}

// 52 В/О: without a call it goes to the step held in cell 0, 1 at the start of a run.
inline void return_from_call(Machine& m) {
  m.close_entry();
  if (m.return_pointer > 0) --m.return_pointer;
  m.pc = m.returns[m.return_pointer];
}

// 54 KНОП, 55 K1, 56 K2.
inline void no_operation(Machine& m) { m.close_entry(); }

// 57, 59, 5C, 5E: go on past the operand when the condition holds, else jump to it.
template <typename Condition>
inline void jump_unless(Machine& m, Condition holds) {
  m.close_entry();
  if (holds(m.x)) skip(m);
  else m.pc = static_cast<std::uint16_t>(step_operand(m));
}

// 5D FL0, 5B FL1, 58 FL2, 5A FL3: count R(k) down and jump while it stays above 0; a loop
// register of 0 or below ends the loop at once and is left at 1.
inline void loop(Machine& m, unsigned k) {
  m.close_entry();
  const std::int64_t r = math::R(m.reg[k]);
  const std::int64_t v = r == INT64_MIN ? r : r - 1;
  if (v > 0) {
    m.reg[k] = static_cast<long double>(v);
    m.pc = static_cast<std::uint16_t>(step_operand(m));
  } else {
    m.reg[k] = 1;
    skip(m);
  }
}

}  // namespace mk61x::ops
