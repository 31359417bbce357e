#include "engine/run_loop.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

#include "engine/history.h"
#include "engine/ops_arithmetic.h"
#include "engine/ops_control.h"
#include "engine/ops_entry.h"
#include "engine/ops_extension.h"
#include "engine/ops_functions.h"
#include "engine/ops_indirect.h"
#include "engine/ops_k.h"
#include "engine/ops_pairs.h"
#include "engine/run_state.h"

namespace mk61x {
namespace {

// The ways of running the loop. The plain ones add nothing to the program's own work and
// run a pair of codes as one operation; they differ only in whether a recall must check
// the value it brings into X (it must while a register may lie beyond ±1E300).
template <bool RecallChecked>
struct Plain {
  static constexpr bool kWatched = false;
  using State = RunState<false>;
  static constexpr bool kPairs = true;
  static constexpr bool kRecallChecked = RecallChecked;
};

// The watched one goes code by code, checks X after every code (for a code that leaves X
// alone the check passes, as the plain loop relies on), records each code in the history
// before it runs, shows the machine to the listener after it, halts after a code that
// changed a watched register, and halts before stop marks.
struct Watched {
  static constexpr bool kWatched = true;
  using State = RunState<true>;
  static constexpr bool kPairs = false;
  static constexpr bool kRecallChecked = true;

  explicit Watched(const RunWatch& w, const Machine& m) : watch(w) {
    for (const unsigned r : watch.watched_registers) watched_values.push_back(bytes_of(m.reg[r]));
  }

  void before(const Machine& m, const Cell& cell, unsigned at) const {
    if (watch.history) watch.history->record(m, cell, static_cast<std::uint16_t>(at));
  }

  void executed(const Machine& m, std::uint16_t step) const {
    if (!watch.on_code) return;
    const std::uint16_t code = m.program[step];
    ExecutedCode executed{step, code, std::nullopt};
    if (code_row(code).operand.run != Operand::None) executed.operand = m.program[step + 1u];
    watch.on_code(executed, m);
  }

  // A watched register whose bits the code changed: the run halts, and the machine names it.
  bool watched_changed(Machine& m) {
    for (std::size_t i = 0; i < watched_values.size(); ++i) {
      const unsigned r = watch.watched_registers[i];
      const ValueBytes now = bytes_of(m.reg[r]);
      if (now == watched_values[i]) continue;
      watched_values[i] = now;
      m.changed_register = static_cast<std::int16_t>(r);
      return true;
    }
    return false;
  }

  const RunWatch& watch;
  std::vector<ValueBytes> watched_values;
};

// The address register of an indirect code and its count.
[[gnu::always_inline]] inline ops::Address address_of(const Cell& cell) {
  return {cell.digit, static_cast<std::int16_t>(cell.operand)};
}

// Where every operation is executed: each Op of the code table (code_table.h) and of the
// decoder's pairs to its handler in ops_*.h. The step counter already points past the
// code; an operation that jumps overwrites it, a two-cell code that goes on skips its
// operand.
template <typename Way>
[[gnu::always_inline]] inline Flow run_op(typename Way::State& c, const Cell& cell, Op op) {
  using namespace ops;
  constexpr bool kChecked = Way::kRecallChecked;
  switch (op) {
    // Digit and number entry.
    case Op::Digit: return digit(c, cell.digit);
    case Op::Point: return point(c);
    case Op::ChangeSign: return change_sign(c);
    case Op::EnterExponent: return enter_exponent(c);
    case Op::ClearX: return clear_x(c);
    case Op::Enter: return enter(c);

    // Stack and arithmetic.
    case Op::RecallBx: return recall_bx(c);
    case Op::Add: return add(c);
    case Op::Subtract: return subtract(c);
    case Op::Multiply: return multiply(c);
    case Op::Divide: return divide(c);
    case Op::Swap: return swap(c);
    case Op::PushPi: return push_pi(c);
    case Op::Rotate: return rotate(c);

    // Functions.
    case Op::PowerOfTen: return power_of_ten(c);
    case Op::PowerOfE: return power_of_e(c);
    case Op::Log10: return log10(c);
    case Op::Ln: return ln(c);
    case Op::Arcsin: return arcsin(c);
    case Op::Arccos: return arccos(c);
    case Op::Arctan: return arctan(c);
    case Op::Sin: return sin(c);
    case Op::Cos: return cos(c);
    case Op::Tan: return tan(c);
    case Op::SquareRoot: return square_root(c);
    case Op::Square: return square(c);
    case Op::Reciprocal: return reciprocal(c);
    case Op::Power: return power(c);

    // K operations.
    case Op::DegreesMinutesToDegrees: return degrees_minutes_to_degrees(c);
    case Op::AlwaysError: return always_error(c);
    case Op::DegreesMinutesSecondsToDegrees: return degrees_minutes_seconds_to_degrees(c);
    case Op::Unassigned: return unassigned(c);
    case Op::DegreesToDegreesMinutesSeconds: return degrees_to_degrees_minutes_seconds(c);
    case Op::Absolute: return absolute(c);
    case Op::Sign: return sign(c);
    case Op::DegreesToDegreesMinutes: return degrees_to_degrees_minutes(c);
    case Op::IntegerPart: return integer_part(c);
    case Op::FractionPart: return fraction_part(c);
    case Op::Maximum: return maximum(c);
    case Op::BitOr: return bit_or(c);
    case Op::BitAnd: return bit_and(c);
    case Op::BitXor: return bit_xor(c);
    case Op::BitNot: return bit_not(c);
    case Op::Random: return random(c);

    // Extensions.
    case Op::BxToX: return bx_to_x(c);
    case Op::Number: return number(c);
    case Op::Input: return input(c);
    case Op::YToX: return y_to_x(c);
    case Op::Round: return round(c);
    case Op::Output: return output(c);
    case Op::Check: return check(c);

    // Direct registers and control flow.
    case Op::Store: return store(c, cell.operand);
    case Op::StoreOperand: return store_operand(c, cell.operand);
    case Op::Recall: return recall<kChecked>(c, cell.operand);
    case Op::RecallOperand: return recall_operand<kChecked>(c, cell.operand);
    case Op::Stop: return stop(c);
    case Op::Jump: return jump(c, cell.operand);
    case Op::Return: return return_from_call(c);
    case Op::Call: return call(c, cell.operand);
    case Op::NoOperation: return no_operation(c);
    case Op::UnlessNonZero: return jump_unless(c, cell.operand, nonzero);
    case Op::UnlessNotNegative: return jump_unless(c, cell.operand, not_negative);
    case Op::UnlessNegative: return jump_unless(c, cell.operand, negative);
    case Op::UnlessZero: return jump_unless(c, cell.operand, zero);
    case Op::Loop: return loop(c, cell.digit, cell.operand);

    // Indirect addressing.
    case Op::IndirectUnlessNonZero: return indirect_jump_unless<kChecked>(c, address_of(cell), nonzero);
    case Op::IndirectUnlessNotNegative: return indirect_jump_unless<kChecked>(c, address_of(cell), not_negative);
    case Op::IndirectUnlessNegative: return indirect_jump_unless<kChecked>(c, address_of(cell), negative);
    case Op::IndirectUnlessZero: return indirect_jump_unless<kChecked>(c, address_of(cell), zero);
    case Op::IndirectJump: return indirect_jump<kChecked>(c, address_of(cell));
    case Op::IndirectCall: return indirect_call<kChecked>(c, address_of(cell));
    case Op::IndirectStore: return indirect_store<kChecked>(c, address_of(cell));
    case Op::IndirectRecall: return indirect_recall<kChecked>(c, address_of(cell));
    case Op::HighUnassigned: return high_unassigned(c);

    // Pairs.
    case Op::RecallAdd: return recall_and<kChecked, Op::Add, plus>(c, cell.operand);
    case Op::RecallSubtract: return recall_and<kChecked, Op::Subtract, minus>(c, cell.operand);
    case Op::RecallMultiply: return recall_and<kChecked, Op::Multiply, times>(c, cell.operand);
    case Op::RecallDivide: return recall_and<kChecked, Op::Divide, over>(c, cell.operand);
    case Op::StoreLoop: return store_and_loop(c, cell.operand, cell.second, cell.target);
    case Op::StoreLoopRecall: return store_loop_and_recall(c, cell.operand, cell.second, cell.target);
    case Op::IndirectRecallAdd: return indirect_recall_and<kChecked, Op::Add, plus>(c, address_of(cell));
    case Op::IndirectRecallSubtract: return indirect_recall_and<kChecked, Op::Subtract, minus>(c, address_of(cell));
    case Op::IndirectRecallMultiply: return indirect_recall_and<kChecked, Op::Multiply, times>(c, address_of(cell));
    case Op::IndirectRecallDivide: return indirect_recall_and<kChecked, Op::Divide, over>(c, address_of(cell));
    case Op::IndirectStoreLoop: return indirect_store_and_loop<kChecked>(c, address_of(cell), cell.second, cell.target);

    // The run halts before the marked code, which has not run.
    case Op::StopMark:
      c.pc = c.at;
      ++c.left;
      c.m.halt = c.m.at_breakpoint = true;
      return Flow::End;

    case Op::Count: break;
  }
  __builtin_unreachable();  // every cell holds one of the operations above
}

// The loop ended with an error: the failing code is the last one executed.
[[gnu::cold]] void place_error(Machine& m, std::uint16_t step) {
  m.error_place.step = step;
  m.error_place.code = m.program[step];
}

bool ended(const Machine& m) { return m.stop | m.error | m.halt; }

// The loop, with the operations inlined into it. The plain ways run while the longest
// operation, three codes, still fits in what is left of `max_steps`.
template <typename Way>
[[gnu::always_inline]] inline std::uint64_t codes_loop(Machine& m, std::uint64_t max_steps, Way& way) {
  constexpr unsigned kLongest = Way::kPairs ? 3 : 1;
  typename Way::State c(m, max_steps);
  const DecodedProgram& cells = m.decoded;
  while (c.left >= kLongest) {
    const Cell& cell = cells[c.pc];
    const unsigned at = c.pc++;
    c.at = at;
    --c.left;  // a pair counts its second code when that starts
    if constexpr (Way::kWatched) way.before(m, cell, at);
    const Flow flow = run_op<Way>(c, cell, Way::kPairs ? cell.op : cell.single);
    if constexpr (Way::kWatched) {
      c.check_x();
      c.store();
      way.executed(m, static_cast<std::uint16_t>(at));
      if (ended(m)) break;
      if (way.watched_changed(m)) {
        m.halt = true;
        break;
      }
      if (cells[c.pc].op == Op::StopMark) {
        m.halt = m.at_breakpoint = true;
        break;
      }
    } else if (flow == Flow::End) [[unlikely]] {
      c.check_x();  // after every code without exception, a failed one too
      break;
    }
  }
  c.store();
  if (m.error) place_error(m, static_cast<std::uint16_t>(c.at));
  return max_steps - c.left;
}

// One copy of the loop per way. Each starts on a cache line of its own, so that its speed
// does not move by a few per cent with the size of code linked before it.
template <typename Way>
[[gnu::noinline, gnu::aligned(64)]] std::uint64_t run_codes(Machine& m, std::uint64_t max_steps, Way way) {
  return codes_loop(m, max_steps, way);
}

#if defined(__x86_64__)
// The plain loop once more for processors that count leading zeros in one instruction:
// the loop and address registers are written back normalized, a count per write, and the
// x86-64 the package must also run on counts them in an instruction several times slower.
template <typename Way>
[[gnu::noinline, gnu::aligned(64), gnu::target("lzcnt")]] std::uint64_t run_codes_lzcnt(Machine& m,
                                                                                        std::uint64_t max_steps,
                                                                                        Way way) {
  return codes_loop(m, max_steps, way);
}

bool counts_zeros_fast() {
  static const bool lzcnt = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid(0x80000001, &a, &b, &c, &d) != 0 && (c & bit_LZCNT) != 0;
  }();
  return lzcnt;
}
#endif

template <bool RecallChecked>
std::uint64_t run_plain(Machine& m, std::uint64_t max_steps, [[maybe_unused]] bool for_every_processor) {
#if defined(__x86_64__)
  if (!for_every_processor && counts_zeros_fast()) return run_codes_lzcnt(m, max_steps, Plain<RecallChecked>{});
#endif
  return run_codes(m, max_steps, Plain<RecallChecked>{});
}

// For the first code of a plain run whose X came in beyond the limit, and the last code of
// a budget that a pair or a triple would overrun.
const RunWatch kNoWatch;

std::uint64_t run_unwatched(Machine& m, std::uint64_t max_steps, bool for_every_processor) {
  std::uint64_t done = 0;
  // X came in beyond the limit (a start value): the first code is checked whatever it is,
  // as the watched loop checks every code.
  if (max_steps != 0 && !in_range(m.x)) done = run_codes(m, 1, Watched(kNoWatch, m));
  if (!ended(m)) {
    done += m.registers_within_limit ? run_plain<false>(m, max_steps - done, for_every_processor)
                                     : run_plain<true>(m, max_steps - done, for_every_processor);
  }
  if (!ended(m) && done < max_steps) done += run_codes(m, max_steps - done, Watched(kNoWatch, m));
  m.stop = m.stop | m.error;
  return done;
}

}  // namespace

void prepare_run(Machine& m, std::span<const std::uint16_t> stop_marks) {
  decode_program(m.program, m.decoded);
  mark_stops(m.decoded, stop_marks);
  // The exponent tells at a glance for all but the largest values: below 2^996 a value lies
  // within the limit.
  m.registers_within_limit = std::all_of(m.reg.begin(), m.reg.end(), [](const long double& r) {
    return (math::kExtendedLayout && (math::bits_of(r).sign_exponent & 0x7FFF) < 16383 + 996) || in_range(r);
  });
}

std::uint64_t execute(Machine& m, std::uint64_t max_steps) { return run_unwatched(m, max_steps, false); }

std::uint64_t execute_for_every_processor(Machine& m, std::uint64_t max_steps) {
  return run_unwatched(m, max_steps, true);
}

std::uint64_t execute(Machine& m, std::uint64_t max_steps, const RunWatch& watch) {
  const std::uint64_t done = run_codes(m, max_steps, Watched(watch, m));
  m.stop = m.stop | m.error;
  return done;
}

}  // namespace mk61x
