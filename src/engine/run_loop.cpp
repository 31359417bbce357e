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

// What the loop must do after a code.
enum class After {
  Check,  // X may have changed, or the code may end the run: overflow check and stop test
  Next,   // X and the stop, error and halt flags stay as they were: the next code at once
};
using enum After;

// Where every code is executed. The step counter already points past the code; an
// operation that jumps overwrites it, a two-cell code that goes on skips its operand.
[[gnu::always_inline]] inline After dispatch(Machine& m, unsigned code) {
  const unsigned n = code & 0x0F;  // register digit of the register families
  switch (code) {
    // Digit and number entry.
    case 0x00 ... 0x09: ops::digit(m, static_cast<int>(code)); return Check;
    case 0x0A: ops::point(m); return Check;
    case 0x0B: ops::change_sign(m); return Check;
    case 0x0C: ops::enter_exponent(m); return Check;
    case 0x0D: ops::clear_x(m); return Check;
    case 0x0E: ops::enter(m); return Next;

    // Stack and arithmetic.
    case 0x0F: ops::recall_bx(m); return Check;
    case 0x10: ops::add(m); return Check;
    case 0x11: ops::subtract(m); return Check;
    case 0x12: ops::multiply(m); return Check;
    case 0x13: ops::divide(m); return Check;
    case 0x14: ops::swap(m); return Check;
    case 0x20: ops::push_pi(m); return Check;
    case 0x25: ops::rotate(m); return Check;

    // Functions.
    case 0x15: ops::power_of_ten(m); return Check;
    case 0x16: ops::power_of_e(m); return Check;
    case 0x17: ops::log10(m); return Check;
    case 0x18: ops::ln(m); return Check;
    case 0x19: ops::arcsin(m); return Check;
    case 0x1A: ops::arccos(m); return Check;
    case 0x1B: ops::arctan(m); return Check;
    case 0x1C: ops::sin(m); return Check;
    case 0x1D: ops::cos(m); return Check;
    case 0x1E: ops::tan(m); return Check;
    case 0x21: ops::square_root(m); return Check;
    case 0x22: ops::square(m); return Check;
    case 0x23: ops::reciprocal(m); return Check;
    case 0x24: ops::power(m); return Check;

    // K operations.
    case 0x26: case 0x3D: ops::degrees_minutes_to_degrees(m); return Check;
    case 0x27 ... 0x29: ops::k_error(m); return Check;
    case 0x2A: ops::degrees_minutes_seconds_to_degrees(m); return Check;
    case 0x2B ... 0x2E: ops::unassigned(m); return Check;
    case 0x30: ops::degrees_to_degrees_minutes_seconds(m); return Check;
    case 0x31: ops::absolute(m); return Check;
    case 0x32: ops::sign(m); return Check;
    case 0x33: ops::degrees_to_degrees_minutes(m); return Check;
    case 0x34: ops::integer_part(m); return Check;
    case 0x35: ops::fraction_part(m); return Check;
    case 0x36: ops::maximum(m); return Check;
    case 0x37: ops::bit_or(m); return Check;
    case 0x38: ops::bit_and(m); return Check;
    case 0x39: ops::bit_xor(m); return Check;
    case 0x3A: ops::bit_not(m); return Check;
    case 0x3B: ops::random(m); return Check;

    // Extensions.
    case 0x1F: ops::bx_to_x(m); return Check;
    case 0x2F: ops::number(m); return Check;
    case 0x3C: ops::input(m); return Check;
    case 0x3E: ops::y_to_x(m); return Check;
    case 0x3F: ops::round(m); return Check;
    case 0x5F: ops::output(m); return Check;  // its listeners may halt the run
    case 0xF0: ops::check(m); return Check;

    // Direct registers and control flow.
    case 0x40 ... 0x4E: ops::store(m, n); return Next;
    case 0x4F: ops::store_operand(m); return Next;
    case 0x50: ops::stop(m); return Check;
    case 0x51: ops::jump(m); return Next;
    case 0x52: ops::return_from_call(m); return Next;
    case 0x53: ops::call(m); return Check;
    case 0x54 ... 0x56: ops::no_operation(m); return Next;
    case 0x57: ops::jump_unless(m, [](long double x) { return x != 0; }); return Next;
    case 0x59: ops::jump_unless(m, [](long double x) { return x >= 0; }); return Next;
    case 0x5C: ops::jump_unless(m, [](long double x) { return x < 0; }); return Next;
    case 0x5E: ops::jump_unless(m, [](long double x) { return x == 0; }); return Next;
    case 0x5D: ops::loop(m, 0); return Next;
    case 0x5B: ops::loop(m, 1); return Next;
    case 0x58: ops::loop(m, 2); return Next;
    case 0x5A: ops::loop(m, 3); return Next;
    case 0x60 ... 0x6E: ops::recall(m, n); return Check;
    case 0x6F: ops::recall_operand(m); return Check;

    // Indirect addressing.
    case 0x70 ... 0x7F: ops::indirect_jump_unless(m, n, [](long double x) { return x != 0; }); return Next;
    case 0x80 ... 0x8F: ops::indirect_jump(m, n); return Next;
    case 0x90 ... 0x9F: ops::indirect_jump_unless(m, n, [](long double x) { return x >= 0; }); return Next;
    case 0xA0 ... 0xAF: ops::indirect_call(m, n); return Check;
    case 0xB0 ... 0xBF: ops::indirect_store(m, n); return Next;
    case 0xC0 ... 0xCF: ops::indirect_jump_unless(m, n, [](long double x) { return x < 0; }); return Next;
    case 0xD0 ... 0xDF: ops::indirect_recall(m, n); return Check;
    case 0xE0 ... 0xEF: ops::indirect_jump_unless(m, n, [](long double x) { return x == 0; }); return Next;
    case 0xF1 ... 0xFF: ops::high_unassigned(m); return Check;

    // Codes above FF, and the cell past the stop step.
    default: ops::unassigned(m); return Check;
  }
}

inline bool in_range(long double x) { return x <= kLimit && x >= -kLimit; }

// After every code: X beyond ±1E300, or not a number, is clamped and stops the run. A code
// whose dispatch says Next has left X as the last check found it, within the limit.
inline void overflow_check(Machine& m) {
  if (in_range(m.x)) [[likely]] return;
  m.x = m.x < -kLimit ? -kLimit : kLimit;  // NaN compares false and becomes +1E300
  m.error = true;
}

inline bool ended(const Machine& m) { return m.stop | m.error | m.halt; }

// One copy of the loop, with the dispatch inlined into it.
[[gnu::noinline]] std::uint64_t run_codes(Machine& m, std::uint64_t max_steps) {
  std::uint64_t remaining = max_steps;
  while (remaining != 0) {
    --remaining;
    if (dispatch(m, m.program[m.pc++]) == Next) continue;
    overflow_check(m);
    if (ended(m)) [[unlikely]] break;
  }
  return max_steps - remaining;
}

}  // namespace

std::uint64_t execute(Machine& m, std::uint64_t max_steps) {
  std::uint64_t done = 0;
  if (max_steps != 0 && !in_range(m.x)) {
    // X came in beyond the limit (a start value): the first code is checked whatever it is.
    done = run_codes(m, 1);
    overflow_check(m);
  }
  if (!ended(m)) done += run_codes(m, max_steps - done);
  m.stop = m.stop | m.error;
  return done;
}

}  // namespace mk61x
