// Number texts both ways, on any bytes: a text read as a number and written again reads
// back to the same text, for the boxes' 15-digit form and for the 23-character register
// text alike; and any double or extended value written as text reads back to its text.
#include <cmath>
#include <cstring>
#include <string>

#include "base/number_text.h"
#include "engine/item_reading.h"
#include "engine/register_text.h"
#include "fuzz_support.h"

namespace mk61x::fuzz {
namespace {

// The doubles whose 15 digits round up to 1.79769313486232E308.
constexpr double kTopOfTheRange = 1.797693134862315e308;

bool is_plain_number_text(const std::string& text) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && !point && digits) {
      point = true;
    } else {
      return false;
    }
  }
  return digits && !text.ends_with('.');
}

void check_box_text(double value) {
  const std::string text = number_to_text(value);
  if (std::isnan(value)) {
    require(text == "Nan", "NaN is written Nan");
    return;
  }
  if (std::isinf(value)) {
    require(text == (value > 0 ? "+Inf" : "-Inf"), "infinities are written +Inf and -Inf");
    return;
  }
  require(is_plain_number_text(text), "a number is written in plain digits");
  const double back = text_to_number(text);
  // At the top of the double range the 15-digit text lies past the largest double and reads
  // back as infinity, by the rule for texts beyond the range.
  if (std::isinf(back)) {
    require(std::fabs(value) >= kTopOfTheRange, "only the top of the range reads back as infinity");
    return;
  }
  require(number_to_text(back) == text, "a number text reads back to itself");
}

void check_register_text(long double value) {
  const std::string text = register_text(value);
  if (!std::isfinite(value)) {
    require(text == "Nan" || text == "+Inf" || text == "-Inf", "no digits for values without them");
    require(register_text(read_register_item(text)) == text, "a register text reads back to itself");
    return;
  }
  require(text.size() == 23 && text[2] == '.' && text[17] == 'E', "a register text has its 23-character form");
  require(register_text(read_register_item(text)) == text, "a register text reads back to itself");
}

// An extended value made of any bits: significand, exponent and sign, always a valid
// encoding (the machine never holds another).
long double extended_of(const std::uint8_t* bytes) {
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, sizeof significand);
  const int exponent = static_cast<int>((bytes[8] | (bytes[9] << 8)) % 32900) - 16450;
  const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent - 64);
  return bytes[9] & 0x80 ? -magnitude : magnitude;
}

}  // namespace
}  // namespace mk61x::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mk61x;
  using namespace mk61x::fuzz;
  const std::string_view text = bytes_of(data, size);

  const double number = text_to_number(text);
  require(!std::isnan(number), "no text reads as NaN");
  check_box_text(number);
  const long double item = read_register_item(text);
  require(!std::isnan(item) || text == "Nan", "only the write-back's own \"Nan\" reads as NaN");
  check_register_text(item);
  check_register_text(read_entry_text(text));

  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    check_box_text(value);
  }
  if (size >= 10) check_register_text(extended_of(data));
  return 0;
}
