#pragma once
// Digit and number entry, 00-0E: the keys that build a number in X. They keep the entry
// flags themselves instead of closing the entry.
#include <algorithm>

#include "engine/item_reading.h"
#include "engine/register_text.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// X = the 15-digit mantissa of X times 10^exponent, kept within ±1E300 without an error.
template <typename State>
[[gnu::always_inline]] inline void set_from_mantissa(State& c, int exponent) {
  const Scientific s = scientific(c.x);
  c.x = std::clamp(from_scientific(s.negative, s.digits, exponent), -kLimit, kLimit);
}

// 00-09.
template <typename State>
[[gnu::always_inline]] inline Flow digit(State& c, int d) {
  EntryState& e = c.m.entry;
  if (!c.open) {
    c.lift();
    e.text.clear();
    e.exponent_digits = 0;
    e.exponent_count = 0;
  }
  if (c.exponent) {
    if (c.x == 0) c.x = 1;
    if (e.exponent_count == 0) {
      e.base_exponent = scientific(c.x).exponent;
      e.exponent_digits = d;
    } else if (e.exponent_count <= 2) {
      e.exponent_digits = e.exponent_digits * 10 + d;
    }
    set_from_mantissa(c, e.base_exponent + e.exponent_digits);
    e.exponent_count = std::min(e.exponent_count + 1, 3);
  } else {
    e.exponent_digits = 0;
    e.exponent_count = 0;
    e.text.push_back(static_cast<char>('0' + d));
    c.x = read_entry_text(e.text);
  }
  c.open = true;
  return c.check_x();
}

// 0A ".": X is read again only at the next digit.
template <typename State>
[[gnu::always_inline]] inline Flow point(State& c) {
  if (c.exponent) return c.fail(ErrorCause::PointInExponent);
  if (c.open) c.m.entry.text.push_back('.');
  return Flow::Next;
}

// 0B "/-/": the sign of the mantissa, or during exponent entry the sign of the exponent.
// The entry text keeps no sign, so digits typed afterwards rebuild X without it.
template <typename State>
[[gnu::always_inline]] inline Flow change_sign(State& c) {
  EntryState& e = c.m.entry;
  if (!c.exponent) {
    c.x = -c.x;
    return c.check_x();
  }
  if (c.x == 0) c.x = 1;
  if (e.exponent_count == 0) {
    const Scientific s = scientific(c.x);
    c.x = from_scientific(s.negative, s.digits, -s.exponent);
  } else {
    set_from_mantissa(c, e.base_exponent - e.exponent_digits);
    e.text.clear();
    e.exponent_digits = 0;
    e.exponent_count = 0;
  }
  return c.check_x();
}

// 0C ВП: starts the exponent; the stack and Bx stay.
template <typename State>
[[gnu::always_inline]] inline Flow enter_exponent(State& c) {
  if (c.x == 0) c.x = 1;
  c.exponent = true;
  c.open = true;
  c.m.entry.text.clear();
  c.m.entry.exponent_digits = 0;
  c.m.entry.exponent_count = 0;
  return Flow::Next;
}

// 0D Cx: the entry flag stays, so the next digit lifts only if the entry was closed.
template <typename State>
[[gnu::always_inline]] inline Flow clear_x(State& c) {
  c.x = 0;
  c.exponent = false;
  c.m.entry.text.clear();
  return Flow::Next;
}

// 0E В↑: the entry flag stays, so the next digit replaces X without a further lift.
template <typename State>
[[gnu::always_inline]] inline Flow enter(State& c) {
  c.exponent = false;
  c.m.entry.text.clear();
  c.lift();
  return Flow::Next;
}

}  // namespace mk61x::ops
