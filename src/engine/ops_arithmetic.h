#pragma once
// The stack operations and the four arithmetic operations: 0F, 10-14, 20, 25.
#include "engine/engine_math.h"
#include "engine/machine.h"

namespace mk61x::ops {

// 0F FBx: X takes the previous X; the stack lifts.
inline void recall_bx(Machine& m) {
  m.close_entry();
  m.lift();
  m.x = m.bx;
}

// 10-12: X = Y op X; the stack drops and Bx keeps the old X.
template <typename Op>
inline void binary(Machine& m, Op op) {
  m.close_entry();
  m.save();
  m.x = op(m.y, m.x);
  m.drop();
}

inline void add(Machine& m) { binary(m, [](long double y, long double x) { return y + x; }); }
inline void subtract(Machine& m) { binary(m, [](long double y, long double x) { return y - x; }); }
inline void multiply(Machine& m) { binary(m, [](long double y, long double x) { return y * x; }); }

// 13: division by zero stops the run with X, Y and Bx as they were.
inline void divide(Machine& m) {
  m.close_entry();
  if (m.x == 0) {
    m.fail(ErrorCause::DivisionByZero);
    return;
  }
  binary(m, [](long double y, long double x) { return y / x; });
}

// 14 <->.
inline void swap(Machine& m) {
  m.close_entry();
  m.save();
  std::swap(m.x, m.y);
}

// 20 Fpi: lifts; Bx keeps its value.
inline void push_pi(Machine& m) {
  m.close_entry();
  m.lift();
  m.x = math::kPi;
}

// 25 F@: the stack turns round, the old X going to T.
inline void rotate(Machine& m) {
  m.close_entry();
  m.save();
  const long double old_x = m.x;
  m.x = m.y;
  m.y = m.z;
  m.z = m.t;
  m.t = old_x;
}

}  // namespace mk61x::ops
