#pragma once
// The K operations 26-3B: degree conversions, |x|, sign, integer and fraction parts,
// maximum, the bitwise operations on 64-bit integers and the random numbers.
#include <cmath>
#include <cstdint>

#include "engine/engine_math.h"
#include "engine/machine.h"

namespace mk61x::ops {

using math::Frac;
using math::Int;

// 26 and 3D K°': degrees.minutes to degrees. Minutes of 60 or more are an error, and the
// result is stored all the same.
inline void degrees_minutes_to_degrees(Machine& m) {
  m.close_entry();
  m.save();
  const long double f = Frac(m.x) * 100;
  if (f >= 60) m.fail(ErrorCause::MinutesOrSecondsOf60);
  m.x = Int(m.x) + f / 60;
}

// 27, 28, 29 K-, Kx, K:: always an error; the step counter moves on by two.
inline void k_error(Machine& m) {
  m.close_entry();
  m.fail(ErrorCause::AlwaysErrorCode);
  ++m.pc;
}

// 2A K°'": degrees.minutesseconds to degrees.
inline void degrees_minutes_seconds_to_degrees(Machine& m) {
  m.close_entry();
  m.save();
  const long double minutes = Frac(m.x) * 100;
  const long double seconds = Frac(minutes) * 100;
  if (minutes >= 60 || seconds >= 60) m.fail(ErrorCause::MinutesOrSecondsOf60);
  m.x = Int(m.x) + Int(minutes) / 60 + seconds / 3600;
}

// 2B-2E and codes above FF: the run stops on this step without an error.
inline void unassigned(Machine& m) {
  --m.pc;
  m.stop = true;
}

// 30 K°'"<: degrees to degrees.minutesseconds.
inline void degrees_to_degrees_minutes_seconds(Machine& m) {
  m.close_entry();
  m.save();
  const long double sixty_fraction = 60 * Frac(m.x);
  m.x = Int(m.x) + Int(sixty_fraction) / 100 + Frac(sixty_fraction) * 0.006L;
}

// 31 K|x|.
inline void absolute(Machine& m) {
  m.close_entry();
  m.save();
  if (m.x < 0) m.x = -m.x;
}

// 32 KЗН.
inline void sign(Machine& m) {
  m.close_entry();
  m.save();
  if (m.x < 0) m.x = -1;
  else if (m.x > 0) m.x = 1;
}

// 33 K°'<: degrees to degrees.minutes.
inline void degrees_to_degrees_minutes(Machine& m) {
  m.close_entry();
  m.save();
  m.x = Int(m.x) + Frac(m.x) * 0.6L;
}

// 34 K[x], 35 K{x}.
inline void integer_part(Machine& m) {
  m.close_entry();
  m.save();
  m.x = Int(m.x);
}

inline void fraction_part(Machine& m) {
  m.close_entry();
  m.save();
  m.x = Frac(m.x);
}

// 36 Kmax: a zero in either operand gives +0, as on the calculator. Y keeps its value.
inline void maximum(Machine& m) {
  m.close_entry();
  m.save();
  const long double old_x = m.x;
  if (m.y > m.x) m.x = m.y;
  if (m.y == 0 || old_x == 0) m.x = 0;
}

// 37-39: on R(X) and R(Y), rounded (and saturated) to 64-bit integers.
template <typename Op>
inline void bitwise(Machine& m, Op op) {
  m.close_entry();
  m.save();
  m.x = static_cast<long double>(op(math::R(m.x), math::R(m.y)));
}

inline void bit_or(Machine& m) { bitwise(m, [](std::int64_t x, std::int64_t y) { return x | y; }); }
inline void bit_and(Machine& m) { bitwise(m, [](std::int64_t x, std::int64_t y) { return x & y; }); }
inline void bit_xor(Machine& m) { bitwise(m, [](std::int64_t x, std::int64_t y) { return x ^ y; }); }

// 3A KИНВ: all 64 bits of R(X) inverted; Y is not used.
inline void bit_not(Machine& m) {
  m.close_entry();
  m.save();
  m.x = static_cast<long double>(~math::R(m.x));
}

// 3B КСЧ: a 32-bit linear congruential generator that is never reseeded.
inline void random(Machine& m) {
  m.close_entry();
  m.save();
  m.random_state = m.random_state * 134775813u + 1u;
  m.x = static_cast<long double>(m.random_state) / 4294967296.0L;
}

}  // namespace mk61x::ops
