#pragma once
// Two codes as one operation, for the unwatched loop (decoded_program.h): a recall and the
// arithmetic code after it, a store and the loop code after it; and the recall such a loop
// jumps back to. Each ends exactly as the
// two codes one after the other; the step of the code running is kept in `c.at`, so an
// error in the second names the second.
#include "engine/ops_arithmetic.h"
#include "engine/ops_control.h"
#include "engine/ops_indirect.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// The second code of a pair starts: its step is the one after the first code.
template <typename State>
[[gnu::always_inline]] inline void second_code(State& c) {
  c.at = c.pc++;
  --c.left;
}

// A recall of `value` and the arithmetic code after it, which runs `Arithmetic` and
// computes `Of` (plus, minus, times or over) from Y and X. The lift of the recall and the
// drop of the arithmetic cancel: X = X op value, Bx = value, T = Z, and Y and Z stay.
// A value the recall must stop on takes the recall alone, and so does a value that makes
// the arithmetic fail of its own (the code table tells which can: of the four only the
// division, by zero): the arithmetic code then runs as the next cell, on its own, and
// stops the run with its own cause at its own step.
template <bool Checked, Op Arithmetic, auto Of, typename State>
[[gnu::always_inline]] inline Flow recalled_and(State& c, long double value) {
  constexpr bool kMayFail = can_fail(Arithmetic);
  if ((Checked && !in_range(value)) || (kMayFail && value == 0)) [[unlikely]]
    return recall_value<Checked>(c, value);
  c.close_entry();
  second_code(c);
  const long double result = Of(c.x, value);
  c.t = c.z;
  c.bx = value;
  return c.set_x(result);
}

template <bool Checked, Op Arithmetic, auto Of, typename State>
[[gnu::always_inline]] inline Flow recall_and(State& c, unsigned r) {
  return recalled_and<Checked, Arithmetic, Of>(c, c.m.reg[r]);
}

template <bool Checked, Op Arithmetic, auto Of, typename State>
[[gnu::always_inline]] inline Flow indirect_recall_and(State& c, Address a) {
  return recalled_and<Checked, Arithmetic, Of>(c, c.m.reg[indirect_register<Checked>(c, a)]);
}

// A store into Rn (direct, or indirect with register digit n) and the loop code after it.
template <typename State>
[[gnu::always_inline]] inline Flow store_and_loop(State& c, unsigned r, unsigned k, unsigned target) {
  store(c, r);
  second_code(c);
  return loop(c, k, target);
}

// A store into Rn, the loop code after it and, when the loop jumps, the recall of Rn it
// jumps to: X holds what Rn holds, as the loop counts another register.
template <typename State>
[[gnu::always_inline]] inline Flow store_loop_and_recall(State& c, unsigned r, unsigned k, unsigned target) {
  store_and_loop(c, r, k, target);
  if (c.pc != target) return Flow::Next;
  second_code(c);
  c.close_entry();
  c.lift();  // and X keeps its value
  return Flow::Next;
}

template <bool Checked, typename State>
[[gnu::always_inline]] inline Flow indirect_store_and_loop(State& c, Address a, unsigned k, unsigned target) {
  indirect_store<Checked>(c, a);
  second_code(c);
  return loop(c, k, target);
}

}  // namespace mk61x::ops
