#pragma once
// The stack operations and the four arithmetic operations: 0F, 10-14, 20, 25.

#include "engine/engine_math.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// 0F FBx: X takes the previous X; the stack lifts.
template <typename State>
[[gnu::always_inline]] inline Flow recall_bx(State& c) {
  c.close_entry();
  c.lift();
  return c.set_x(c.bx);
}

// 10-12: X = Y op X; the stack drops and Bx keeps the old X.
template <typename Op, typename State>
[[gnu::always_inline]] inline Flow binary(State& c, Op op) {
  c.close_entry();
  c.save();
  const long double result = op(c.y, c.x);
  c.drop();
  return c.set_x(result);
}

[[gnu::always_inline]] inline long double plus(long double y, long double x) { return y + x; }
[[gnu::always_inline]] inline long double minus(long double y, long double x) { return y - x; }
[[gnu::always_inline]] inline long double times(long double y, long double x) { return y * x; }
[[gnu::always_inline]] inline long double over(long double y, long double x) { return y / x; }

template <typename State>
[[gnu::always_inline]] inline Flow add(State& c) {
  return binary(c, plus);
}
template <typename State>
[[gnu::always_inline]] inline Flow subtract(State& c) {
  return binary(c, minus);
}
template <typename State>
[[gnu::always_inline]] inline Flow multiply(State& c) {
  return binary(c, times);
}

// 13: division by zero stops the run with X, Y and Bx as they were.
template <typename State>
[[gnu::always_inline]] inline Flow divide(State& c) {
  c.close_entry();
  if (c.x == 0) return c.fail(ErrorCause::DivisionByZero);
  return binary(c, over);
}

// 14 <->.
template <typename State>
[[gnu::always_inline]] inline Flow swap(State& c) {
  c.close_entry();
  c.save();
  c.move(c.x, c.y);
  c.move(c.y, c.bx);  // Bx holds the old X
  return c.check_x();
}

// 20 Fpi: lifts; Bx keeps its value.
template <typename State>
[[gnu::always_inline]] inline Flow push_pi(State& c) {
  c.close_entry();
  c.lift();
  c.x = math::kPi;
  return Flow::Next;
}

// 25 F@: the stack turns round, the old X going to T.
template <typename State>
[[gnu::always_inline]] inline Flow rotate(State& c) {
  c.close_entry();
  c.save();
  c.move(c.x, c.y);
  c.move(c.y, c.z);
  c.move(c.z, c.t);
  c.move(c.t, c.bx);  // Bx holds the old X
  return c.check_x();
}

}  // namespace mk61x::ops
