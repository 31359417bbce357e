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

// The arithmetic codes as a pair's second code: what they compute from Y and X, and the
// code run alone.
struct AddCode {
  [[gnu::always_inline]] static long double of(long double y, long double x) { return plus(y, x); }
  template <typename State>
  [[gnu::always_inline]] static Flow alone(State& c) { return add(c); }
  static constexpr bool kDivides = false;
};
struct SubtractCode {
  [[gnu::always_inline]] static long double of(long double y, long double x) { return minus(y, x); }
  template <typename State>
  [[gnu::always_inline]] static Flow alone(State& c) { return subtract(c); }
  static constexpr bool kDivides = false;
};
struct MultiplyCode {
  [[gnu::always_inline]] static long double of(long double y, long double x) { return times(y, x); }
  template <typename State>
  [[gnu::always_inline]] static Flow alone(State& c) { return multiply(c); }
  static constexpr bool kDivides = false;
};
struct DivideCode {
  [[gnu::always_inline]] static long double of(long double y, long double x) { return over(y, x); }
  template <typename State>
  [[gnu::always_inline]] static Flow alone(State& c) { return divide(c); }
  static constexpr bool kDivides = true;
};

// A recall of `value` and the arithmetic code after it. The lift of the recall and the
// drop of the arithmetic cancel: X = X op value, Bx = value, T = Z, and Y and Z stay.
// A value the recall must stop on, or a division by zero, takes the codes one at a time.
template <bool Checked, typename Code, typename State>
[[gnu::always_inline]] inline Flow recalled_and(State& c, long double value) {
  if ((Checked && !in_range(value)) || (Code::kDivides && value == 0)) [[unlikely]] {
    if (recall_value<Checked>(c, value) == Flow::End) return Flow::End;
    second_code(c);
    return Code::alone(c);
  }
  c.close_entry();
  second_code(c);
  const long double result = Code::of(c.x, value);
  c.t = c.z;
  c.bx = value;
  return c.set_x(result);
}

template <bool Checked, typename Code, typename State>
[[gnu::always_inline]] inline Flow recall_and(State& c, unsigned r) {
  return recalled_and<Checked, Code>(c, c.m.reg[r]);
}

template <bool Checked, typename Code, typename State>
[[gnu::always_inline]] inline Flow indirect_recall_and(State& c, Address a) {
  return recalled_and<Checked, Code>(c, c.m.reg[indirect_register<Checked>(c, a)]);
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
