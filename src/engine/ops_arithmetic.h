#pragma once
// The stack operations and the four arithmetic operations: 0F, 10-14, 20, 25.
#include <utility>

#include "engine/engine_math.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// 0F FBx: X takes the previous X; the stack lifts.
[[gnu::always_inline]] inline Flow recall_bx(RunState& c) {
  c.close_entry();
  c.lift();
  return c.set_x(c.bx);
}

// 10-12: X = Y op X; the stack drops and Bx keeps the old X.
template <typename Op>
[[gnu::always_inline]] inline Flow binary(RunState& c, Op op) {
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

[[gnu::always_inline]] inline Flow add(RunState& c) { return binary(c, plus); }
[[gnu::always_inline]] inline Flow subtract(RunState& c) { return binary(c, minus); }
[[gnu::always_inline]] inline Flow multiply(RunState& c) { return binary(c, times); }

// 13: division by zero stops the run with X, Y and Bx as they were.
[[gnu::always_inline]] inline Flow divide(RunState& c) {
  c.close_entry();
  if (c.x == 0) return c.fail(ErrorCause::DivisionByZero);
  return binary(c, over);
}

// 14 <->.
[[gnu::always_inline]] inline Flow swap(RunState& c) {
  c.close_entry();
  c.save();
  std::swap(c.x, c.y);
  return c.check_x();
}

// 20 Fpi: lifts; Bx keeps its value.
[[gnu::always_inline]] inline Flow push_pi(RunState& c) {
  c.close_entry();
  c.lift();
  c.x = math::kPi;
  return Flow::Next;
}

// 25 F@: the stack turns round, the old X going to T.
[[gnu::always_inline]] inline Flow rotate(RunState& c) {
  c.close_entry();
  c.save();
  const long double old_x = c.x;
  c.x = c.y;
  c.y = c.z;
  c.z = c.t;
  c.t = old_x;
  return c.check_x();
}

}  // namespace mk61x::ops
