#pragma once
// The elementary functions 15-1E and 21-24, with the angle unit of the run. Powers and
// logarithms go through base 2: 10^X = 2^(X·log2 10), lg X = log2 X / log2 10, and so on.
#include <cmath>

#include "engine/engine_math.h"
#include "engine/machine.h"

namespace mk61x::ops {

// 15 F10^x.
inline void power_of_ten(Machine& m) {
  m.close_entry();
  if (m.x > 300) {
    m.fail(ErrorCause::PowerOfTenTooLarge);
    return;
  }
  m.save();
  m.x = math::pow2(m.x * math::kLog2Of10);
}

// log10(e), computed as the calculator does it: the logarithm of e^1.
inline long double log10_of_e() {
  static const long double value = std::log2(math::pow2(1 * math::kLog2OfE)) / math::kLog2Of10;
  return value;
}

// 16 Fe^x.
inline void power_of_e(Machine& m) {
  m.close_entry();
  if (m.x * log10_of_e() > 300) {
    m.fail(ErrorCause::PowerOfETooLarge);
    return;
  }
  m.save();
  m.x = math::pow2(m.x * math::kLog2OfE);
}

// 17 Flg and 18 Fln: only for X above 0.
inline void log10(Machine& m) {
  m.close_entry();
  if (m.x <= 0) {
    m.fail(ErrorCause::LgNotPositive);
    return;
  }
  m.save();
  m.x = std::log2(m.x) / math::kLog2Of10;
}

inline void ln(Machine& m) {
  m.close_entry();
  if (m.x <= 0) {
    m.fail(ErrorCause::LnNotPositive);
    return;
  }
  m.save();
  m.x = math::kLn2 * std::log2(m.x);
}

// 19 F\sin and 1A F\cos: Bx takes X even when X is outside -1..1.
inline void arcsin(Machine& m) {
  m.close_entry();
  m.save();
  if (m.x > 1 || m.x < -1) {
    m.fail(ErrorCause::ArcsinOutOfRange);
    return;
  }
  m.x = math::from_radians(std::atan2(m.x, std::sqrt(1 - m.x * m.x)), m.angle);
}

inline void arccos(Machine& m) {
  m.close_entry();
  m.save();
  if (m.x > 1 || m.x < -1) {
    m.fail(ErrorCause::ArccosOutOfRange);
    return;
  }
  m.x = math::from_radians(std::atan2(std::sqrt(1 - m.x * m.x), m.x), m.angle);
}

// 1B F\tg.
inline void arctan(Machine& m) {
  m.close_entry();
  m.save();
  m.x = math::from_radians(std::atan2(m.x, 1.0L), m.angle);
}

// 1C Fsin, 1D Fcos.
inline void sin(Machine& m) {
  m.close_entry();
  m.save();
  m.x = math::sine(math::to_radians(m.x, m.angle));
}

inline void cos(Machine& m) {
  m.close_entry();
  m.save();
  m.x = math::cosine(math::to_radians(m.x, m.angle));
}

// 1E Ftg: an error exactly where the cosine is 0.
inline void tan(Machine& m) {
  m.close_entry();
  const long double a = math::to_radians(m.x, m.angle);
  const long double c = math::cosine(a);
  if (c == 0) {
    m.fail(ErrorCause::TangentCosineZero);
    return;
  }
  m.save();
  m.x = math::sine(a) / c;
}

// 21 FSQR.
inline void square_root(Machine& m) {
  m.close_entry();
  if (m.x < 0) {
    m.fail(ErrorCause::SquareRootOfNegative);
    return;
  }
  m.save();
  m.x = std::sqrt(m.x);
}

// 22 Fx^2.
inline void square(Machine& m) {
  m.close_entry();
  m.save();
  m.x = m.x * m.x;
}

// 23 F1/x.
inline void reciprocal(Machine& m) {
  m.close_entry();
  if (m.x == 0) {
    m.fail(ErrorCause::ReciprocalOfZero);
    return;
  }
  m.save();
  m.x = 1 / m.x;
}

// 24 Fx^y: X^Y for X above 0 while the result stays within 1E300; Y keeps its value.
inline void power(Machine& m) {
  m.close_entry();
  if (m.x <= 0) {
    m.fail(ErrorCause::PowerBaseNotPositive);
    return;
  }
  if (std::log2(m.x) / math::kLog2Of10 * m.y > 300) {
    m.fail(ErrorCause::PowerTooLarge);
    return;
  }
  m.save();
  m.x = math::pow2(m.y * std::log2(m.x));
}

}  // namespace mk61x::ops
