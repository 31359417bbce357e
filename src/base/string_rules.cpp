/*
 * Reduces raw byte strings to the forms other code compares and counts with: upper-cased copies,
 * lines, trimmed views and integers. Lines and trimmed texts are views into the caller's bytes, so
 * that storage must outlive them. The 32-bit integer reading is the 64-bit one, clamped.
 */
#include "base/string_rules.h"

#include <algorithm>
#include <limits>

namespace mk61x {

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), upper_char);
  return out;
}

std::vector<std::string_view> split_at_cr(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    // Empty text still gives one empty line, and "a", CR, LF, "b", CR gives "a", "b" and "".
    const std::size_t cr = text.find('\r');
    lines.push_back(text.substr(0, cr));
    if (cr == std::string_view::npos) return lines;
    text.remove_prefix(cr + 1);
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  }
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::int64_t leading_integer64(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  // Accumulate the magnitude as a negative number so that the 64-bit minimum fits.
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // Tested before multiplying, since signed overflow is undefined: at -922337203685477580 a
    // digit 8 reaches the minimum exactly, a 9 saturates, and further digits stay there.
    value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
  }
  if (negative) return value;
  // The minimum has no positive counterpart, so negating it would overflow.
  return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

std::int32_t leading_integer(std::string_view text) {
  const std::int64_t value = leading_integer64(text);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace mk61x
