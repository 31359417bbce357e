/*
 * Builds display texts from the machine's state or the program's items, changing neither.
 * automatic_display chooses between exponent form, the text being typed and display_number, which
 * itself falls back to exponent form outside the positional range. programming_display works apart
 * from these, on the listing and step counter alone.
 */
#include "calculator/key_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/string_rules.h"
#include "engine/register_text.h"

namespace mk61x {
namespace {

constexpr int kFirstPositionalExponent = -7;
constexpr int kLastPositionalExponent = 14;
constexpr std::size_t kCodesShown = 3;
constexpr std::size_t kCounterDigits = 5;

// The 15 digits without the zeros that end them, one at least.
std::string significant_digits(const Scientific& s) {
  std::string digits(s.digits, sizeof s.digits);
  // For all zeros the search gives npos, which wraps to 0 when 1 is added; the maximum then keeps
  // one digit.
  digits.erase(std::max<std::size_t>(digits.find_last_not_of('0') + 1, 1));
  return digits;
}

// "1.5 -12", "-1. 20": the mantissa with its point, a space, the exponent in two digits at
// least.
std::string scientific_form(const Scientific& s) {
  const std::string digits = significant_digits(s);
  std::string exponent = std::to_string(std::abs(s.exponent));
  if (exponent.size() < 2) exponent.insert(0, 1, '0');
  return std::string(s.negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + " " +
         (s.exponent < 0 ? "-" : "") + exponent;
}

}  // namespace

std::string display_number(long double x) {
  if (!std::isfinite(x)) return register_text(x);
  // Negative zero also compares equal to 0, so it shows no sign here.
  if (x == 0) return "0";
  const Scientific s = scientific(x);
  const int e = s.exponent;
  if (e < kFirstPositionalExponent || e > kLastPositionalExponent) return scientific_form(s);
  const std::string digits = significant_digits(s);
  const std::string text = s.negative ? "-" : "";
  // For 0.05 the exponent is -2, so one zero goes between the point and the 5.
  if (e < 0) return text + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
  const auto whole = static_cast<std::size_t>(e) + 1;
  // 1200 has digits 12 and four whole places, so two zeros are added; 12.5 has digits 125 and two
  // whole places, so the point follows the 12.
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string automatic_display(const Machine& machine) {
  const EntryState& entry = machine.entry;
  // The mantissa and the exponent X has now, as the digits typed after ВП have made it.
  if (entry.exponent) return scientific_form(scientific(machine.x));
  // The typed text keeps a final point or zeros that display_number would drop. The sign comes
  // from X's sign bit, so it shows even while X is zero.
  if (entry.open && !entry.text.empty()) {
    const std::string sign = std::signbit(machine.x) ? "-" : "";
    return sign + (entry.text.front() == '.' ? "0" : "") + entry.text;
  }
  return display_number(machine.x);
}

std::string programming_display(const std::vector<std::string>& program, std::uint16_t step,
                                const std::string& pending) {
  std::string codes;
  if (!pending.empty()) {
    codes = pending;
  } else {
    for (std::size_t back = 1; back <= kCodesShown; ++back) {
      // The first test keeps the unsigned subtraction from wrapping near step 0; a missing item
      // becomes two blanks, so the columns hold.
      std::string item = step >= back && step - back < program.size() ? std::string(trim(program[step - back])) : "";
      if (item.size() < 2) item.insert(0, 2 - item.size(), ' ');
      codes += (back > 1 ? " " : "") + item;
    }
  }
  std::string counter = std::to_string(step);
  counter.insert(0, kCounterDigits - std::min(counter.size(), kCounterDigits), '0');
  return codes + "  " + counter;
}

}  // namespace mk61x
