#pragma once
// The codes the calculator does not have: Bx2, Number, Input, y->x, Round, Output, Check.
#include <cmath>

#include "engine/engine_math.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// 1F Bx2: X takes Bx without lifting the stack.
template <typename State>
[[gnu::always_inline]] inline Flow bx_to_x(State& c) {
  c.close_entry();
  return c.set_x(c.bx);
}

// 2F Number: X rounded to 15 significant digits (14 or 15 below 1), halves away from 0.
template <typename State>
[[gnu::always_inline]] inline Flow number(State& c) {
  c.close_entry();
  if (c.x > -1e-300L && c.x < 1e-300L) {
    c.x = 0;
    return Flow::Next;
  }
  const long double e = math::Int(std::log10(std::fabs(c.x)));
  const long double unit = std::pow(10.0L, e - 14);
  const long double scaled = c.x / unit;
  return c.set_x((math::Int(scaled) + math::Int(2 * math::Frac(scaled))) * unit);
}

// The run's caller may look at the machine while it answers "Input" or "Output", and may
// ask the run to halt.
template <typename Exchange, typename State>
[[gnu::always_inline]] inline Flow exchange(State& c, Exchange with_caller) {
  c.store();
  with_caller(*c.m.io);
  return c.m.halt ? Flow::End : Flow::Next;
}

// 3C Input: X takes the value the user's input field holds now; no lift.
template <typename State>
[[gnu::always_inline]] inline Flow input(State& c) {
  c.close_entry();
  if (!c.m.io) return c.set_x(0);
  double value = 0;
  const Flow flow = exchange(c, [&value](MachineIo& io) { value = io.input(); });
  return c.set_x(value) == Flow::End ? Flow::End : flow;
}

// 3E y->x: X takes Y; Y keeps its value.
template <typename State>
[[gnu::always_inline]] inline Flow y_to_x(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(c.y);
}

// 3F Round: X rounded to a whole number, halves away from zero.
template <typename State>
[[gnu::always_inline]] inline Flow round(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(math::Int(c.x) + math::Int(2 * math::Frac(c.x)));
}

// 5F Output: hands X to the caller and carries on; the entry stays open, so
// 1 Output 2 still enters 12.
template <typename State>
[[gnu::always_inline]] inline Flow output(State& c) {
  if (!c.m.io) return Flow::Next;
  const double x = static_cast<double>(c.x);
  return exchange(c, [x](MachineIo& io) { io.output(x); });
}

// F0 Check: the range test of the overflow check, at a point the program chooses.
template <typename State>
[[gnu::always_inline]] inline Flow check(State& c) {
  if (c.x > kLimit) {
    c.x = kLimit;
    return c.fail(ErrorCause::CheckOutOfRange);
  }
  if (c.x < -kLimit) {
    c.x = -kLimit;
    return c.fail(ErrorCause::CheckOutOfRange);
  }
  return Flow::Next;
}

}  // namespace mk61x::ops
