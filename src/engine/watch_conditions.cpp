/*
 * Reads a debugger's condition text into a WatchCondition and tests it against the machine.
 * parse_watch_condition finds the comparison sign, takes the text before it as X, Y or a register
 * name and the text after it as the number, and gives nothing if a part does not fit.
 * WatchCondition::holds then fetches the current value through WatchedValue::of and compares it,
 * without changing the machine.
 */
#include "engine/watch_conditions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "base/number_text.h"
#include "base/string_rules.h"
#include "engine/item_reading.h"

namespace mk61x {
namespace {

// Longer spellings first, so that "<=" is not read as "<" and a stray "=".
constexpr std::array<std::pair<std::string_view, Comparison>, 7> kComparisons = {{
    {"!=", Comparison::NotEqual},
    {"<=", Comparison::LessOrEqual},
    {">=", Comparison::GreaterOrEqual},
    {"#", Comparison::NotEqual},
    {"=", Comparison::Equal},
    {"<", Comparison::Less},
    {">", Comparison::Greater},
}};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

long double WatchedValue::of(const Machine& m) const {
  switch (kind) {
    case Kind::X: return m.x;
    case Kind::Y: return m.y;
    // The index is used unchecked; parse_register_name yields none above kSpareRegister.
    case Kind::Register: return m.reg[reg];
  }
  return 0;
}

bool WatchCondition::holds(const Machine& m) const {
  // The comparison is exact, with no tolerance. If the value is not a number, NotEqual holds and
  // the other five do not.
  const long double v = value.of(m);
  switch (comparison) {
    case Comparison::Equal: return v == number;
    case Comparison::NotEqual: return v != number;
    case Comparison::Less: return v < number;
    case Comparison::LessOrEqual: return v <= number;
    case Comparison::Greater: return v > number;
    case Comparison::GreaterOrEqual: return v >= number;
  }
  return false;
}

std::optional<unsigned> parse_register_name(std::string_view text) {
  text = trim(text);
  if (text.size() < 2 || (text[0] != 'R' && text[0] != 'r')) return std::nullopt;
  const std::string_view name = text.substr(1);
  if (name.size() == 1) {
    // R0-R9 and Ra-Re: one hexadecimal digit below F.
    if (const int digit = hex_digit(name[0]); digit >= 0 && digit < 15) return static_cast<unsigned>(digit);
    // "RF" ends here: register 15 has to be written "R15".
    return std::nullopt;
  }
  // A leading zero is refused, so "R05" is no second spelling of "R5". With digits alone left,
  // from_chars reads the name to its end and can fail only on a number too large for unsigned.
  if (name[0] == '0' || !std::all_of(name.begin(), name.end(), is_digit)) return std::nullopt;
  unsigned number = 0;
  if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc()) return std::nullopt;
  // Registers 10 to 14 have just their letter names: "R10" is refused, "Ra" is taken.
  if (number < 15 || number > kSpareRegister) return std::nullopt;
  return number;
}

std::optional<WatchCondition> parse_watch_condition(std::string_view text) {
  std::size_t at = std::string_view::npos;
  std::string_view spelling;
  WatchCondition condition;
  for (const auto& [spelt, comparison] : kComparisons) {
    const std::size_t found = text.find(spelt);
    // The leftmost sign wins, and at the same place the longer one. In "X<=5" both "<=" and "<"
    // are found at 1 and "=" at 2, so "<=" stays.
    if (found != std::string_view::npos && (found < at || (found == at && spelt.size() > spelling.size()))) {
      at = found;
      spelling = spelt;
      condition.comparison = comparison;
    }
  }
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view value = trim(text.substr(0, at));
  const std::string_view number = trim(text.substr(at + spelling.size()));
  if (value == "X" || value == "x") {
    condition.value.kind = WatchedValue::Kind::X;
  } else if (value == "Y" || value == "y") {
    condition.value.kind = WatchedValue::Kind::Y;
  } else if (const std::optional<unsigned> reg = parse_register_name(value)) {
    condition.value = {WatchedValue::Kind::Register, *reg};
  } else {
    return std::nullopt;
  }
  // Checked before converting, since text_to_number turns text that is no number into 0 and
  // "X=abc" would pass as "X=0".
  if (!is_decimal_number(number)) return std::nullopt;
  condition.number = text_to_number(number);
  return condition;
}

}  // namespace mk61x
