/*
 * Turns an error cause into its identifier or its English text by using the cause's number as an
 * index into one constant table. Both public functions go through the same lookup, and a
 * compile-time check keeps the table in step with the enum, so no search is needed at run time.
 */
#include "engine/error_cause.h"

#include <array>
#include <cstddef>

namespace mk61x {
namespace {

struct CauseNames {
  ErrorCause cause;
  std::string_view id;
  std::string_view text;
};

using enum ErrorCause;
// Sized by `Count`, so a surplus row does not compile, and a missing one leaves a zeroed last row
// for the check below to catch.
constexpr std::array<CauseNames, static_cast<std::size_t>(Count)> kCauses = {{
    {PointInExponent, "point_in_exponent", "point during exponent entry"},
    {DivisionByZero, "division_by_zero", "division by zero"},
    {PowerOfTenTooLarge, "power_of_ten_too_large", "10^X with X above 300"},
    {PowerOfETooLarge, "power_of_e_too_large", "e^X beyond 1E300"},
    {LgNotPositive, "lg_not_positive", "lg of a value not above 0"},
    {LnNotPositive, "ln_not_positive", "ln of a value not above 0"},
    {ArcsinOutOfRange, "arcsin_out_of_range", "arcsine outside -1..1"},
    {ArccosOutOfRange, "arccos_out_of_range", "arccosine outside -1..1"},
    {TangentCosineZero, "tangent_cosine_zero", "tangent where the cosine is 0"},
    {SquareRootOfNegative, "square_root_of_negative", "square root of a negative value"},
    {ReciprocalOfZero, "reciprocal_of_zero", "1/X of 0"},
    {PowerBaseNotPositive, "power_base_not_positive", "X^Y with X not above 0"},
    {PowerTooLarge, "power_too_large", "X^Y beyond 1E300"},
    {MinutesOrSecondsOf60, "minutes_or_seconds_of_60", "minutes or seconds of 60 or more"},
    {AlwaysErrorCode, "always_error_code", "a code that always errs"},
    {Overflow, "overflow", "X beyond 1E300 in magnitude"},
    {NotANumber, "not_a_number", "X is not a number"},
    {HighCodeWithLargeX, "high_code_with_large_x", "unassigned code with X of 1E300 or more"},
    {CallAtMemoryEnd, "call_at_memory_end", "call with a return step of 12000 or more"},
    {ReturnStackFull, "return_stack_full", "return stack full"},
    {CheckOutOfRange, "check_out_of_range", "Check found X beyond 1E300"},
}};

// Without the DivisionByZero row, for example, PowerOfTenTooLarge (2) would stand at index 1 and
// the result would be false.
constexpr bool in_enum_order() {
  for (std::size_t i = 0; i < kCauses.size(); ++i)
    if (static_cast<std::size_t>(kCauses[i].cause) != i) return false;
  return true;
}
static_assert(in_enum_order(), "one row per cause, in the order of ErrorCause");

// The index is not range-checked: `cause` must be a real cause, below `Count`.
const CauseNames& names_of(ErrorCause cause) { return kCauses[static_cast<std::size_t>(cause)]; }

}  // namespace

// The view refers to a string literal, so it stays valid for the whole program.
std::string_view error_cause_id(ErrorCause cause) { return names_of(cause).id; }
std::string_view error_cause_text(ErrorCause cause) { return names_of(cause).text; }

}  // namespace mk61x
