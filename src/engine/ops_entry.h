#pragma once
// Digit and number entry, 00-0E: the keys that build a number in X. They keep the entry
// flags themselves instead of closing the entry.
#include <algorithm>

#include "engine/item_reading.h"
#include "engine/machine.h"
#include "engine/register_text.h"

namespace mk61x::ops {

// X = the 15-digit mantissa of X times 10^exponent, kept within ±1E300 without an error.
inline void set_from_mantissa(Machine& m, int exponent) {
  const Scientific s = scientific(m.x);
  m.x = std::clamp(from_scientific(s.negative, s.digits, exponent), -kLimit, kLimit);
}

// 00-09.
inline void digit(Machine& m, int d) {
  EntryState& e = m.entry;
  if (!e.open) {
    m.lift();
    e.text.clear();
    e.exponent_digits = 0;
    e.exponent_count = 0;
  }
  if (e.exponent) {
    if (m.x == 0) m.x = 1;
    if (e.exponent_count == 0) {
      e.base_exponent = scientific(m.x).exponent;
      e.exponent_digits = d;
    } else if (e.exponent_count <= 2) {
      e.exponent_digits = e.exponent_digits * 10 + d;
    }
    set_from_mantissa(m, e.base_exponent + e.exponent_digits);
    e.exponent_count = std::min(e.exponent_count + 1, 3);
  } else {
    e.exponent_digits = 0;
    e.exponent_count = 0;
    e.text.push_back(static_cast<char>('0' + d));
    m.x = read_entry_text(e.text);
  }
  e.open = true;
}

// 0A ".": X is read again only at the next digit.
inline void point(Machine& m) {
  if (m.entry.exponent) {
    m.fail(ErrorCause::PointInExponent);
  } else if (m.entry.open) {
    m.entry.text.push_back('.');
  }
}

// 0B "/-/": the sign of the mantissa, or during exponent entry the sign of the exponent.
// The entry text keeps no sign, so digits typed afterwards rebuild X without it.
inline void change_sign(Machine& m) {
  EntryState& e = m.entry;
  if (!e.exponent) {
    m.x = -m.x;
    return;
  }
  if (m.x == 0) m.x = 1;
  if (e.exponent_count == 0) {
    const Scientific s = scientific(m.x);
    m.x = from_scientific(s.negative, s.digits, -s.exponent);
  } else {
    set_from_mantissa(m, e.base_exponent - e.exponent_digits);
    e.text.clear();
    e.exponent_digits = 0;
    e.exponent_count = 0;
  }
}

// 0C ВП: starts the exponent; the stack and Bx stay.
inline void enter_exponent(Machine& m) {
  if (m.x == 0) m.x = 1;
  m.entry.exponent = true;
  m.entry.open = true;
  m.entry.text.clear();
  m.entry.exponent_digits = 0;
  m.entry.exponent_count = 0;
}

// 0D Cx: the entry flag stays, so the next digit lifts only if the entry was closed.
inline void clear_x(Machine& m) {
  m.x = 0;
  m.entry.exponent = false;
  m.entry.text.clear();
}

// 0E В↑: the entry flag stays, so the next digit replaces X without a further lift.
inline void enter(Machine& m) {
  m.entry.exponent = false;
  m.entry.text.clear();
  m.lift();
}

}  // namespace mk61x::ops
