#pragma once
// The codes the calculator does not have: Bx2, Number, Input, y->x, Round, Output, Check.
#include <cmath>

#include "engine/engine_math.h"
#include "engine/machine.h"

namespace mk61x::ops {

// 1F Bx2: X takes Bx without lifting the stack.
inline void bx_to_x(Machine& m) {
  m.close_entry();
  m.x = m.bx;
}

// 2F Number: X rounded to 15 significant digits (14 or 15 below 1), halves away from 0.
inline void number(Machine& m) {
  m.close_entry();
  if (m.x > -1e-300L && m.x < 1e-300L) {
    m.x = 0;
    return;
  }
  const long double e = math::Int(std::log10(std::fabs(m.x)));
  const long double unit = std::pow(10.0L, e - 14);
  const long double scaled = m.x / unit;
  m.x = (math::Int(scaled) + math::Int(2 * math::Frac(scaled))) * unit;
}

// 3C Input: X takes the value the user's input field holds now; no lift.
inline void input(Machine& m) {
  m.close_entry();
  m.x = m.io ? m.io->input() : 0.0;
}

// 3E y->x: X takes Y; Y keeps its value.
inline void y_to_x(Machine& m) {
  m.close_entry();
  m.save();
  m.x = m.y;
}

// 3F Round: X rounded to a whole number, halves away from zero.
inline void round(Machine& m) {
  m.close_entry();
  m.save();
  m.x = math::Int(m.x) + math::Int(2 * math::Frac(m.x));
}

// 5F Output: hands X to the caller and carries on; the entry stays open, so
// 1 Output 2 still enters 12.
inline void output(Machine& m) {
  if (m.io) m.io->output(static_cast<double>(m.x));
}

// F0 Check: the range test of the overflow check, at a point the program chooses.
inline void check(Machine& m) {
  if (m.x > kLimit) {
    m.x = kLimit;
    m.fail(ErrorCause::CheckOutOfRange);
  } else if (m.x < -kLimit) {
    m.x = -kLimit;
    m.fail(ErrorCause::CheckOutOfRange);
  }
}

}  // namespace mk61x::ops
