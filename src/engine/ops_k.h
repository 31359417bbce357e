#pragma once
// The K operations 26-3B: degree conversions, |x|, sign, integer and fraction parts,
// maximum, the bitwise operations on 64-bit integers and the random numbers.
#include <cmath>
#include <cstdint>

#include "engine/engine_math.h"
#include "engine/run_state.h"

namespace mk61x::ops {

using math::Frac;
using math::Int;

// 26 and 3D K°': degrees.minutes to degrees. Minutes of 60 or more are an error, and the
// result is stored all the same.
template <typename State>
[[gnu::always_inline]] inline Flow degrees_minutes_to_degrees(State& c) {
  c.close_entry();
  c.save();
  const long double f = Frac(c.x) * 100;
  const Flow flow = f >= 60 ? c.fail(ErrorCause::MinutesOrSecondsOf60) : Flow::Next;
  return c.set_x(Int(c.x) + f / 60) == Flow::End ? Flow::End : flow;
}

// 27, 28, 29 K-, Kx, K:: always an error; the step counter moves on by two.
template <typename State>
[[gnu::always_inline]] inline Flow always_error(State& c) {
  c.close_entry();
  c.skip();
  return c.fail(ErrorCause::AlwaysErrorCode);
}

// 2A K°'": degrees.minutesseconds to degrees.
template <typename State>
[[gnu::always_inline]] inline Flow degrees_minutes_seconds_to_degrees(State& c) {
  c.close_entry();
  c.save();
  const long double minutes = Frac(c.x) * 100;
  const long double seconds = Frac(minutes) * 100;
  const Flow flow = minutes >= 60 || seconds >= 60 ? c.fail(ErrorCause::MinutesOrSecondsOf60) : Flow::Next;
  return c.set_x(Int(c.x) + Int(minutes) / 60 + seconds / 3600) == Flow::End ? Flow::End : flow;
}

// 2B-2E and codes above FF: the run stops on this step without an error.
template <typename State>
[[gnu::always_inline]] inline Flow unassigned(State& c) {
  --c.pc;
  c.m.stop = true;
  return Flow::End;
}

// 30 K°'"<: degrees to degrees.minutesseconds.
template <typename State>
[[gnu::always_inline]] inline Flow degrees_to_degrees_minutes_seconds(State& c) {
  c.close_entry();
  c.save();
  const long double sixty_fraction = 60 * Frac(c.x);
  return c.set_x(Int(c.x) + Int(sixty_fraction) / 100 + Frac(sixty_fraction) * 0.006L);
}

// 31 K|x|.
template <typename State>
[[gnu::always_inline]] inline Flow absolute(State& c) {
  c.close_entry();
  c.save();
  if (c.x < 0) c.x = -c.x;
  return Flow::Next;
}

// 32 KЗН.
template <typename State>
[[gnu::always_inline]] inline Flow sign(State& c) {
  c.close_entry();
  c.save();
  if (c.x < 0) c.x = -1;
  else if (c.x > 0) c.x = 1;
  return c.check_x();
}

// 33 K°'<: degrees to degrees.minutes.
template <typename State>
[[gnu::always_inline]] inline Flow degrees_to_degrees_minutes(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(Int(c.x) + Frac(c.x) * 0.6L);
}

// 34 K[x], 35 K{x}.
template <typename State>
[[gnu::always_inline]] inline Flow integer_part(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(Int(c.x));
}

template <typename State>
[[gnu::always_inline]] inline Flow fraction_part(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(Frac(c.x));
}

// 36 Kmax: a zero in either operand gives +0, as on the calculator. Y keeps its value.
template <typename State>
[[gnu::always_inline]] inline Flow maximum(State& c) {
  c.close_entry();
  c.save();
  const long double old_x = c.x;
  if (c.y > c.x) c.x = c.y;
  if (c.y == 0 || old_x == 0) c.x = 0;
  return c.check_x();
}

// 37-39: on R(X) and R(Y), rounded (and saturated) to 64-bit integers.
template <typename Op, typename State>
[[gnu::always_inline]] inline Flow bitwise(State& c, Op op) {
  c.close_entry();
  c.save();
  return c.set_x(static_cast<long double>(op(math::R(c.x), math::R(c.y))));
}

template <typename State>
[[gnu::always_inline]] inline Flow bit_or(State& c) {
  return bitwise(c, [](std::int64_t x, std::int64_t y) { return x | y; });
}
template <typename State>
[[gnu::always_inline]] inline Flow bit_and(State& c) {
  return bitwise(c, [](std::int64_t x, std::int64_t y) { return x & y; });
}
template <typename State>
[[gnu::always_inline]] inline Flow bit_xor(State& c) {
  return bitwise(c, [](std::int64_t x, std::int64_t y) { return x ^ y; });
}

// 3A KИНВ: all 64 bits of R(X) inverted; Y is not used.
template <typename State>
[[gnu::always_inline]] inline Flow bit_not(State& c) {
  c.close_entry();
  c.save();
  c.x = static_cast<long double>(~math::R(c.x));
  return Flow::Next;
}

// 3B КСЧ: a 32-bit linear congruential generator that is never reseeded.
template <typename State>
[[gnu::always_inline]] inline Flow random(State& c) {
  c.close_entry();
  c.save();
  c.m.random_state = c.m.random_state * 134775813u + 1u;
  c.x = static_cast<long double>(c.m.random_state) / 4294967296.0L;
  return Flow::Next;
}

}  // namespace mk61x::ops
