#include "engine/run_loop.h"

#include "engine/ops_arithmetic.h"
#include "engine/ops_control.h"
#include "engine/ops_entry.h"
#include "engine/ops_extension.h"
#include "engine/ops_functions.h"
#include "engine/ops_indirect.h"
#include "engine/ops_k.h"

namespace mk61x {
namespace {

// Where every code is executed. The step counter already points past the code; an
// operation that jumps overwrites it, a two-cell code that goes on skips its operand.
inline void dispatch(Machine& m, unsigned code) {
  const unsigned n = code & 0x0F;  // register digit of the register families
  switch (code) {
    // Digit and number entry.
    case 0x00 ... 0x09: ops::digit(m, static_cast<int>(code)); break;
    case 0x0A: ops::point(m); break;
    case 0x0B: ops::change_sign(m); break;
    case 0x0C: ops::enter_exponent(m); break;
    case 0x0D: ops::clear_x(m); break;
    case 0x0E: ops::enter(m); break;

    // Stack and arithmetic.
    case 0x0F: ops::recall_bx(m); break;
    case 0x10: ops::add(m); break;
    case 0x11: ops::subtract(m); break;
    case 0x12: ops::multiply(m); break;
    case 0x13: ops::divide(m); break;
    case 0x14: ops::swap(m); break;
    case 0x20: ops::push_pi(m); break;
    case 0x25: ops::rotate(m); break;

    // Functions.
    case 0x15: ops::power_of_ten(m); break;
    case 0x16: ops::power_of_e(m); break;
    case 0x17: ops::log10(m); break;
    case 0x18: ops::ln(m); break;
    case 0x19: ops::arcsin(m); break;
    case 0x1A: ops::arccos(m); break;
    case 0x1B: ops::arctan(m); break;
    case 0x1C: ops::sin(m); break;
    case 0x1D: ops::cos(m); break;
    case 0x1E: ops::tan(m); break;
    case 0x21: ops::square_root(m); break;
    case 0x22: ops::square(m); break;
    case 0x23: ops::reciprocal(m); break;
    case 0x24: ops::power(m); break;

    // K operations.
    case 0x26: case 0x3D: ops::degrees_minutes_to_degrees(m); break;
    case 0x27 ... 0x29: ops::k_error(m); break;
    case 0x2A: ops::degrees_minutes_seconds_to_degrees(m); break;
    case 0x2B ... 0x2E: ops::unassigned(m); break;
    case 0x30: ops::degrees_to_degrees_minutes_seconds(m); break;
    case 0x31: ops::absolute(m); break;
    case 0x32: ops::sign(m); break;
    case 0x33: ops::degrees_to_degrees_minutes(m); break;
    case 0x34: ops::integer_part(m); break;
    case 0x35: ops::fraction_part(m); break;
    case 0x36: ops::maximum(m); break;
    case 0x37: ops::bit_or(m); break;
    case 0x38: ops::bit_and(m); break;
    case 0x39: ops::bit_xor(m); break;
    case 0x3A: ops::bit_not(m); break;
    case 0x3B: ops::random(m); break;

    // Extensions.
    case 0x1F: ops::bx_to_x(m); break;
    case 0x2F: ops::number(m); break;
    case 0x3C: ops::input(m); break;
    case 0x3E: ops::y_to_x(m); break;
    case 0x3F: ops::round(m); break;
    case 0x5F: ops::output(m); break;
    case 0xF0: ops::check(m); break;

    // Direct registers and control flow.
    case 0x40 ... 0x4E: ops::store(m, n); break;
    case 0x4F: ops::store_operand(m); break;
    case 0x50: ops::stop(m); break;
    case 0x51: ops::jump(m); break;
    case 0x52: ops::return_from_call(m); break;
    case 0x53: ops::call(m); break;
    case 0x54 ... 0x56: ops::no_operation(m); break;
    case 0x57: ops::jump_unless(m, [](long double x) { return x != 0; }); break;
    case 0x59: ops::jump_unless(m, [](long double x) { return x >= 0; }); break;
    case 0x5C: ops::jump_unless(m, [](long double x) { return x < 0; }); break;
    case 0x5E: ops::jump_unless(m, [](long double x) { return x == 0; }); break;
    case 0x5D: ops::loop(m, 0); break;
    case 0x5B: ops::loop(m, 1); break;
    case 0x58: ops::loop(m, 2); break;
    case 0x5A: ops::loop(m, 3); break;
    case 0x60 ... 0x6E: ops::recall(m, n); break;
    case 0x6F: ops::recall_operand(m); break;

    // Indirect addressing.
    case 0x70 ... 0x7F: ops::indirect_jump_unless(m, n, [](long double x) { return x != 0; }); break;
    case 0x80 ... 0x8F: ops::indirect_jump(m, n); break;
    case 0x90 ... 0x9F: ops::indirect_jump_unless(m, n, [](long double x) { return x >= 0; }); break;
    case 0xA0 ... 0xAF: ops::indirect_call(m, n); break;
    case 0xB0 ... 0xBF: ops::indirect_store(m, n); break;
    case 0xC0 ... 0xCF: ops::indirect_jump_unless(m, n, [](long double x) { return x < 0; }); break;
    case 0xD0 ... 0xDF: ops::indirect_recall(m, n); break;
    case 0xE0 ... 0xEF: ops::indirect_jump_unless(m, n, [](long double x) { return x == 0; }); break;
    case 0xF1 ... 0xFF: ops::high_unassigned(m); break;

    // Codes above FF, and the cell past the stop step.
    default: ops::unassigned(m); break;
  }
}

// After every code: X beyond ±1E300, or not a number, is clamped and stops the run.
inline void overflow_check(Machine& m) {
  if (m.x <= kLimit && m.x >= -kLimit) [[likely]] return;
  m.x = m.x < -kLimit ? -kLimit : kLimit;  // NaN compares false and becomes +1E300
  m.error = true;
}

}  // namespace

std::uint64_t execute(Machine& m, std::uint64_t max_steps) {
  std::uint64_t remaining = max_steps;
  while (remaining != 0) {
    --remaining;
    dispatch(m, m.program[m.pc++]);
    overflow_check(m);
    if (m.stop | m.error | m.halt) [[unlikely]] {
      m.stop = m.stop | m.error;
      break;
    }
  }
  return max_steps - remaining;
}

}  // namespace mk61x
