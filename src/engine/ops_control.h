#pragma once
// Direct registers and control flow, 40-6F: stores, recalls, С/П, jumps, calls, returns,
// conditional jumps and the loops FL0-FL3.
//
// The loop has already moved the step counter past the code, so `c.pc` is the operand
// cell of a two-cell code; "skip" steps past it. Register numbers and jump targets come
// decoded and clamped (decoded_program.h): above the machine's range they are step 12000
// (which holds С/П) or the spare register R1200.
#include <cstdint>

#include "engine/engine_math.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// 40-4E x-Пn, 4F x-П with the register number in the next cell.
template <typename State>
[[gnu::always_inline]] inline Flow store(State& c, unsigned r) {
  c.close_entry();
  c.move(c.m.reg[r], c.x);
  return Flow::Next;
}

template <typename State>
[[gnu::always_inline]] inline Flow store_operand(State& c, unsigned r) {
  store(c, r);
  c.skip();
  return Flow::Next;
}

// 60-6E П-xn, 6F П-x, and the indirect recalls: the stack lifts and X takes a register's
// value. A recall needs no overflow check of its own while every register is known to lie
// within the limit (Machine::registers_within_limit); `Checked` says it may not.
template <bool Checked, typename State>
[[gnu::always_inline]] inline Flow recall_value(State& c, const long double& value) {
  c.close_entry();
  c.lift();
  c.move(c.x, value);
  return Checked ? c.check_x() : Flow::Next;
}

template <bool Checked, typename State>
[[gnu::always_inline]] inline Flow recall(State& c, unsigned r) {
  return recall_value<Checked>(c, c.m.reg[r]);
}

template <bool Checked, typename State>
[[gnu::always_inline]] inline Flow recall_operand(State& c, unsigned r) {
  c.skip();
  return recall<Checked>(c, r);
}

// 50 С/П: the entry stays open; the stored step is the one after С/П.
template <typename State>
[[gnu::always_inline]] inline Flow stop(State& c) {
  c.m.stop = true;
  return Flow::End;
}

// 51 БП.
template <typename State>
[[gnu::always_inline]] inline Flow jump(State& c, unsigned target) {
  c.close_entry();
  c.pc = target;
  return Flow::Next;
}

// A call stores its return step unless that step would lie at or past 12000, or all 61
// return cells are in use: then it is an error and nothing is stored. It jumps either way.
template <typename State>
[[gnu::always_inline]] inline Flow call_to(State& c, unsigned target, unsigned return_step) {
  c.pc = target;
  if (return_step >= kProgramSteps) return c.fail(ErrorCause::CallAtMemoryEnd);
  if (c.m.return_pointer >= kReturnCells) return c.fail(ErrorCause::ReturnStackFull);
  c.m.returns[c.m.return_pointer++] = static_cast<std::uint16_t>(return_step);
  return Flow::Next;
}

// 53 ПП: returns past its operand.
template <typename State>
[[gnu::always_inline]] inline Flow call(State& c, unsigned target) {
  c.close_entry();
  return call_to(c, target, c.pc + 1u);
}

// 52 В/О: without a call it goes to the step held in cell 0, 1 at the start of a run.
template <typename State>
[[gnu::always_inline]] inline Flow return_from_call(State& c) {
  c.close_entry();
  if (c.m.return_pointer > 0) --c.m.return_pointer;
  c.pc = c.m.returns[c.m.return_pointer];
  return Flow::Next;
}

// 54 KНОП, 55 K1, 56 K2.
template <typename State>
[[gnu::always_inline]] inline Flow no_operation(State& c) {
  c.close_entry();
  return Flow::Next;
}

// 57, 59, 5C, 5E: go on past the operand when the condition holds, else jump to it.
[[gnu::always_inline]] inline bool nonzero(long double x) { return x != 0; }
[[gnu::always_inline]] inline bool not_negative(long double x) { return x >= 0; }
[[gnu::always_inline]] inline bool negative(long double x) { return x < 0; }
[[gnu::always_inline]] inline bool zero(long double x) { return x == 0; }

template <typename Condition, typename State>
[[gnu::always_inline]] inline Flow jump_unless(State& c, unsigned target, Condition holds) {
  c.close_entry();
  if (holds(c.x)) c.skip();
  else c.pc = target;
  return Flow::Next;
}

// 5D FL0, 5B FL1, 58 FL2, 5A FL3: count R(k) down and jump while it stays above 0; a loop
// register of 0 or below ends the loop at once and is left at 1. The register is counted
// in memory, by its bits.
template <typename State>
[[gnu::always_inline]] inline Flow loop(State& c, unsigned k, unsigned target) {
  c.close_entry();
  const std::int64_t r = math::R_of_register(c.m.reg[k]);
  if (r > 1) {
    math::set_whole(c.m.reg[k], static_cast<std::uint64_t>(r - 1));
    c.pc = target;
  } else {
    math::set_whole(c.m.reg[k], 1);
    c.skip();
  }
  return Flow::Next;
}

}  // namespace mk61x::ops
