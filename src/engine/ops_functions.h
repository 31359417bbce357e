#pragma once
// The elementary functions 15-1E and 21-24, with the angle unit of the run. Powers and
// logarithms go through base 2: 10^X = 2^(X·log2 10), lg X = log2 X / log2 10, and so on.
#include <cmath>

#include "engine/engine_math.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// 15 F10^x.
template <typename State>
[[gnu::always_inline]] inline Flow power_of_ten(State& c) {
  c.close_entry();
  if (c.x > 300) return c.fail(ErrorCause::PowerOfTenTooLarge);
  c.save();
  return c.set_x(math::pow2(c.x * math::kLog2Of10));
}

// log10(e), computed as the calculator does it: the logarithm of e^1.
[[gnu::always_inline]] inline long double log10_of_e() {
  static const long double value = std::log2(math::pow2(1 * math::kLog2OfE)) / math::kLog2Of10;
  return value;
}

// 16 Fe^x.
template <typename State>
[[gnu::always_inline]] inline Flow power_of_e(State& c) {
  c.close_entry();
  if (c.x * log10_of_e() > 300) return c.fail(ErrorCause::PowerOfETooLarge);
  c.save();
  return c.set_x(math::pow2(c.x * math::kLog2OfE));
}

// 17 Flg and 18 Fln: only for X above 0.
template <typename State>
[[gnu::always_inline]] inline Flow log10(State& c) {
  c.close_entry();
  if (c.x <= 0) return c.fail(ErrorCause::LgNotPositive);
  c.save();
  return c.set_x(std::log2(c.x) / math::kLog2Of10);
}

template <typename State>
[[gnu::always_inline]] inline Flow ln(State& c) {
  c.close_entry();
  if (c.x <= 0) return c.fail(ErrorCause::LnNotPositive);
  c.save();
  return c.set_x(math::kLn2 * std::log2(c.x));
}

// 19 F\sin and 1A F\cos: Bx takes X even when X is outside -1..1.
template <typename State>
[[gnu::always_inline]] inline Flow arcsin(State& c) {
  c.close_entry();
  c.save();
  if (c.x > 1 || c.x < -1) return c.fail(ErrorCause::ArcsinOutOfRange);
  return c.set_x(math::from_radians(std::atan2(c.x, std::sqrt(1 - c.x * c.x)), c.m.angle));
}

template <typename State>
[[gnu::always_inline]] inline Flow arccos(State& c) {
  c.close_entry();
  c.save();
  if (c.x > 1 || c.x < -1) return c.fail(ErrorCause::ArccosOutOfRange);
  return c.set_x(math::from_radians(std::atan2(std::sqrt(1 - c.x * c.x), c.x), c.m.angle));
}

// 1B F\tg.
template <typename State>
[[gnu::always_inline]] inline Flow arctan(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(math::from_radians(std::atan2(c.x, 1.0L), c.m.angle));
}

// 1C Fsin, 1D Fcos.
template <typename State>
[[gnu::always_inline]] inline Flow sin(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(math::sine(math::to_radians(c.x, c.m.angle)));
}

template <typename State>
[[gnu::always_inline]] inline Flow cos(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(math::cosine(math::to_radians(c.x, c.m.angle)));
}

// 1E Ftg: an error exactly where the cosine is 0.
template <typename State>
[[gnu::always_inline]] inline Flow tan(State& c) {
  c.close_entry();
  const long double a = math::to_radians(c.x, c.m.angle);
  const long double cosine = math::cosine(a);
  if (cosine == 0) return c.fail(ErrorCause::TangentCosineZero);
  c.save();
  return c.set_x(math::sine(a) / cosine);
}

// 21 FSQR.
template <typename State>
[[gnu::always_inline]] inline Flow square_root(State& c) {
  c.close_entry();
  if (c.x < 0) return c.fail(ErrorCause::SquareRootOfNegative);
  c.save();
  return c.set_x(std::sqrt(c.x));
}

// 22 Fx^2.
template <typename State>
[[gnu::always_inline]] inline Flow square(State& c) {
  c.close_entry();
  c.save();
  return c.set_x(c.x * c.x);
}

// 23 F1/x.
template <typename State>
[[gnu::always_inline]] inline Flow reciprocal(State& c) {
  c.close_entry();
  if (c.x == 0) return c.fail(ErrorCause::ReciprocalOfZero);
  c.save();
  return c.set_x(1 / c.x);
}

// 24 Fx^y: X^Y for X above 0 while the result stays within 1E300; Y keeps its value.
template <typename State>
[[gnu::always_inline]] inline Flow power(State& c) {
  c.close_entry();
  if (c.x <= 0) return c.fail(ErrorCause::PowerBaseNotPositive);
  if (std::log2(c.x) / math::kLog2Of10 * c.y > 300) return c.fail(ErrorCause::PowerTooLarge);
  c.save();
  return c.set_x(math::pow2(c.y * std::log2(c.x)));
}

}  // namespace mk61x::ops
