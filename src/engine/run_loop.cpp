#include "engine/run_loop.h"

#include <cmath>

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

// Where every code is executed: one case per code, the register families taking their
// register digit from the code's low digit. The step counter already points past the code;
// an operation that jumps overwrites it, a two-cell code that goes on skips its operand.
[[gnu::always_inline]] inline After dispatch(Machine& m, unsigned code) {
  const unsigned n = code & 0x0F;  // register digit of the register families
  switch (code) {
    // Digit and number entry.
    case 0x00: case 0x01: case 0x02: case 0x03: case 0x04: case 0x05: case 0x06: case 0x07:
    case 0x08: case 0x09:
      ops::digit(m, static_cast<int>(code)); return Check;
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
    case 0x27: case 0x28: case 0x29: ops::k_error(m); return Check;
    case 0x2A: ops::degrees_minutes_seconds_to_degrees(m); return Check;
    case 0x2B: case 0x2C: case 0x2D: case 0x2E: ops::unassigned(m); return Check;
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
    case 0x40: case 0x41: case 0x42: case 0x43: case 0x44: case 0x45: case 0x46: case 0x47:
    case 0x48: case 0x49: case 0x4A: case 0x4B: case 0x4C: case 0x4D: case 0x4E:
      ops::store(m, n); return Next;
    case 0x4F: ops::store_operand(m); return Next;
    case 0x50: ops::stop(m); return Check;
    case 0x51: ops::jump(m); return Next;
    case 0x52: ops::return_from_call(m); return Next;
    case 0x53: ops::call(m); return Check;
    case 0x54: case 0x55: case 0x56: ops::no_operation(m); return Next;
    case 0x57: ops::jump_unless(m, [](long double x) { return x != 0; }); return Next;
    case 0x59: ops::jump_unless(m, [](long double x) { return x >= 0; }); return Next;
    case 0x5C: ops::jump_unless(m, [](long double x) { return x < 0; }); return Next;
    case 0x5E: ops::jump_unless(m, [](long double x) { return x == 0; }); return Next;
    case 0x5D: ops::loop(m, 0); return Next;
    case 0x5B: ops::loop(m, 1); return Next;
    case 0x58: ops::loop(m, 2); return Next;
    case 0x5A: ops::loop(m, 3); return Next;
    case 0x60: case 0x61: case 0x62: case 0x63: case 0x64: case 0x65: case 0x66: case 0x67:
    case 0x68: case 0x69: case 0x6A: case 0x6B: case 0x6C: case 0x6D: case 0x6E:
      ops::recall(m, n); return Check;
    case 0x6F: ops::recall_operand(m); return Check;

    // Indirect addressing.
    case 0x70: case 0x71: case 0x72: case 0x73: case 0x74: case 0x75: case 0x76: case 0x77:
    case 0x78: case 0x79: case 0x7A: case 0x7B: case 0x7C: case 0x7D: case 0x7E: case 0x7F:
      ops::indirect_jump_unless(m, n, [](long double x) { return x != 0; }); return Next;
    case 0x80: case 0x81: case 0x82: case 0x83: case 0x84: case 0x85: case 0x86: case 0x87:
    case 0x88: case 0x89: case 0x8A: case 0x8B: case 0x8C: case 0x8D: case 0x8E: case 0x8F:
      ops::indirect_jump(m, n); return Next;
    case 0x90: case 0x91: case 0x92: case 0x93: case 0x94: case 0x95: case 0x96: case 0x97:
    case 0x98: case 0x99: case 0x9A: case 0x9B: case 0x9C: case 0x9D: case 0x9E: case 0x9F:
      ops::indirect_jump_unless(m, n, [](long double x) { return x >= 0; }); return Next;
    case 0xA0: case 0xA1: case 0xA2: case 0xA3: case 0xA4: case 0xA5: case 0xA6: case 0xA7:
    case 0xA8: case 0xA9: case 0xAA: case 0xAB: case 0xAC: case 0xAD: case 0xAE: case 0xAF:
      ops::indirect_call(m, n); return Check;
    case 0xB0: case 0xB1: case 0xB2: case 0xB3: case 0xB4: case 0xB5: case 0xB6: case 0xB7:
    case 0xB8: case 0xB9: case 0xBA: case 0xBB: case 0xBC: case 0xBD: case 0xBE: case 0xBF:
      ops::indirect_store(m, n); return Next;
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5: case 0xC6: case 0xC7:
    case 0xC8: case 0xC9: case 0xCA: case 0xCB: case 0xCC: case 0xCD: case 0xCE: case 0xCF:
      ops::indirect_jump_unless(m, n, [](long double x) { return x < 0; }); return Next;
    case 0xD0: case 0xD1: case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: case 0xD7:
    case 0xD8: case 0xD9: case 0xDA: case 0xDB: case 0xDC: case 0xDD: case 0xDE: case 0xDF:
      ops::indirect_recall(m, n); return Check;
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: case 0xE6: case 0xE7:
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: case 0xEC: case 0xED: case 0xEE: case 0xEF:
      ops::indirect_jump_unless(m, n, [](long double x) { return x == 0; }); return Next;
    case 0xF1: case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: case 0xF7: case 0xF8:
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: case 0xFD: case 0xFE: case 0xFF:
      ops::high_unassigned(m); return Check;

    // Codes above FF, and the cell past the stop step.
    default: ops::unassigned(m); return Check;
  }
}

inline bool in_range(long double x) { return x <= kLimit && x >= -kLimit; }

// After every code: X beyond ±1E300, or not a number, is clamped and stops the run. A code
// whose dispatch says Next has left X as the last check found it, within the limit.
inline void overflow_check(Machine& m) {
  if (in_range(m.x)) [[likely]] return;
  m.fail(std::isnan(m.x) ? ErrorCause::NotANumber : ErrorCause::Overflow);
  m.x = m.x < -kLimit ? -kLimit : kLimit;  // NaN compares false and becomes +1E300
}

inline bool ended(const Machine& m) { return m.stop | m.error | m.halt; }

// The loop ended with an error: the failing code is the last one executed.
[[gnu::cold]] void place_error(Machine& m, std::uint16_t step) {
  m.error_place.step = step;
  m.error_place.code = m.program[step];
}

// The two ways of running the loop. The plain one adds nothing to the program's own work.
struct Plain {
  static constexpr bool kWatched = false;
};

// The watched one checks X after every code (for a code that leaves X alone the check
// passes, as the plain loop relies on), tells the listener, and halts before breakpoints.
struct Watched {
  static constexpr bool kWatched = true;
  const RunWatch& watch;

  void executed(const Machine& m, std::uint16_t step, std::uint16_t code) const {
    if (!watch.on_code) return;
    ExecutedCode executed{step, code, std::nullopt};
    if (operand_of(code) != Operand::None) executed.operand = m.program[step + 1u];
    watch.on_code(executed, m);
  }
};

// One copy of the loop per way, with the dispatch inlined into it.
template <typename Way>
[[gnu::noinline]] std::uint64_t run_codes(Machine& m, std::uint64_t max_steps, const Way& way) {
  std::uint64_t remaining = max_steps;
  while (remaining != 0) {
    --remaining;
    const std::uint16_t at = m.pc;  // the step of the code being executed
    const std::uint16_t code = m.program[m.pc++];
    [[maybe_unused]] const After after = dispatch(m, code);
    if constexpr (Way::kWatched) {
      overflow_check(m);
      way.executed(m, at, code);
      if (ended(m)) {
        if (m.error) place_error(m, at);
        break;
      }
      if (way.watch.breakpoints.at(m.pc)) {
        m.halt = m.at_breakpoint = true;
        break;
      }
    } else {
      if (after == Next) continue;
      overflow_check(m);
      if (ended(m)) [[unlikely]] {
        if (m.error) place_error(m, at);
        break;
      }
    }
  }
  return max_steps - remaining;
}

// For the first code of a plain run whose X came in beyond the limit.
const RunWatch kNoWatch;

}  // namespace

std::uint64_t execute(Machine& m, std::uint64_t max_steps) {
  std::uint64_t done = 0;
  // X came in beyond the limit (a start value): the first code is checked whatever it is,
  // as the watched loop checks every code.
  if (max_steps != 0 && !in_range(m.x)) done = run_codes(m, 1, Watched{kNoWatch});
  if (!ended(m)) done += run_codes(m, max_steps - done, Plain{});
  m.stop = m.stop | m.error;
  return done;
}

std::uint64_t execute(Machine& m, std::uint64_t max_steps, const RunWatch& watch) {
  const std::uint64_t done = run_codes(m, max_steps, Watched{watch});
  m.stop = m.stop | m.error;
  return done;
}

}  // namespace mk61x
