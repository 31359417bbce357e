#pragma once
// Why a run stopped with an error, and where: one cause per error rule of the machine,
// each with a stable identifier (for tools and translations) and a short English text.
#include <cstdint>
#include <string_view>

namespace mk61x {

enum class ErrorCause : std::uint8_t {
  PointInExponent,       // 0A during exponent entry
  DivisionByZero,        // 13
  PowerOfTenTooLarge,    // 15 with X above 300
  PowerOfETooLarge,      // 16 with X·lg e above 300
  LgNotPositive,         // 17
  LnNotPositive,         // 18
  ArcsinOutOfRange,      // 19
  ArccosOutOfRange,      // 1A
  TangentCosineZero,     // 1E
  SquareRootOfNegative,  // 21
  ReciprocalOfZero,      // 23
  PowerBaseNotPositive,  // 24 with X not above 0
  PowerTooLarge,         // 24 with lg X · Y above 300
  MinutesOrSecondsOf60,  // 26, 3D, 2A
  AlwaysErrorCode,       // 27, 28, 29
  Overflow,              // the check after every code: X beyond ±1E300
  NotANumber,            // the check after every code: X not a number
  HighCodeWithLargeX,    // F1-FF with X of 1E300 or more
  CallAtMemoryEnd,       // 53, A0-AF whose return step would be 12000 or more
  ReturnStackFull,       // 53, A0-AF with 61 return steps stored
  CheckOutOfRange,       // F0 "Check"
  Count
};

// "division_by_zero": snake_case ASCII, never changed once given.
std::string_view error_cause_id(ErrorCause cause);
// "division by zero".
std::string_view error_cause_text(ErrorCause cause);

// The failing code of a run: its cause, its step (not the step the counter moved on to)
// and the code in that step.
struct ErrorPlace {
  ErrorCause cause = ErrorCause::Overflow;
  std::uint16_t step = 0;
  std::uint16_t code = 0;
  friend bool operator==(const ErrorPlace&, const ErrorPlace&) = default;
};

}  // namespace mk61x
