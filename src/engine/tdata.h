#pragma once
// The value that travels along every link between the program's elements: empty, a 32-bit
// integer, a double or a (cp1251) text. Each reader converts it to the kind it needs.
#include <cstdint>
#include <string>
#include <variant>

namespace mk61x {

class TData {
 public:
  enum class Kind { Empty, Integer, Real, Text };

  TData() = default;
  TData(std::int32_t value) : value_(value) {}
  TData(double value) : value_(value) {}
  TData(std::string value) : value_(std::move(value)) {}
  TData(const char* value) : value_(std::string(value)) {}

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool empty() const { return kind() == Kind::Empty; }

  // Integer: a text by its leading sign and digits, a real rounded to nearest with ties to
  // even (saturating; NaN gives 0), empty as 0.
  std::int32_t to_integer() const;
  // Real: a text by the text-to-number rule, empty as 0.
  double to_real() const;
  // The whole value modulo 65536, as the 16-bit step counter keeps it: a text by its
  // leading sign and digits however many, a real rounded to nearest with ties to even (NaN
  // gives 0, the infinities the ends of the 32-bit range), empty as 0.
  std::uint16_t to_uint16_wrapping() const;
  // Text: an integer in decimal, a real by the number-to-text rule, empty as "".
  std::string to_text() const;

  friend bool operator==(const TData&, const TData&) = default;

 private:
  std::variant<std::monostate, std::int32_t, double, std::string> value_;
};

// A real rounded to the nearest 32-bit integer with ties to even, saturating; NaN gives 0.
std::int32_t round_to_int32(double value);

}  // namespace mk61x
