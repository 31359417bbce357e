#pragma once
// Indirect addressing, 70-EF, and the unassigned high codes F1-FF.
//
// An indirect code with register digit n computes its address from Rn, writes it back
// into Rn, and uses it: R0-R3 count down first, R4-R6 count up first, R7-Re are used as
// they are. Addresses out of range go to step 12000 (С/П) or to the spare register R1200.
// The address registers are counted in memory, by their bits.
#include <cstdint>

#include "engine/engine_math.h"
#include "engine/ops_control.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// The F column (7F, 8F, ... EF) has no listing text and no spelling: it uses R0 as it is,
// without counting, and its operand cell is executed as the next code.
inline constexpr unsigned kFColumn = 0x0F;

[[gnu::always_inline]] inline unsigned indirect_address(RunState& c, unsigned n, unsigned limit) {
  long double& cell = c.m.reg[n == kFColumn ? 0 : n];
  std::int64_t v = math::R_of_register(cell);
  if (n <= 3) v = v == INT64_MIN ? v : v - 1;
  else if (n <= 6) v = v == INT64_MAX ? v : v + 1;
  // NaN has no address at all: it counts as out of range.
  if (v < 0 || v > static_cast<std::int64_t>(limit) || math::is_nan(math::bits_of(cell))) v = limit;
  math::set_whole(cell, static_cast<std::uint64_t>(v));
  return static_cast<unsigned>(v);
}

[[gnu::always_inline]] inline unsigned indirect_step(RunState& c, unsigned n) { return indirect_address(c, n, kStopStep); }
[[gnu::always_inline]] inline unsigned indirect_register(RunState& c, unsigned n) { return indirect_address(c, n, kSpareRegister); }

// 70 Kx#0, 90 Kx>0 (X >= 0), C0 Kx<0, E0 Kx=0: the next step when the condition holds,
// else a jump. The address register changes either way.
template <typename Condition>
[[gnu::always_inline]] inline Flow indirect_jump_unless(RunState& c, unsigned n, Condition holds) {
  c.close_entry();
  const unsigned target = indirect_step(c, n);
  if (!holds(c.x)) c.pc = static_cast<std::uint16_t>(target);
  return Flow::Next;
}

// 80 KБП.
[[gnu::always_inline]] inline Flow indirect_jump(RunState& c, unsigned n) {
  c.close_entry();
  c.pc = static_cast<std::uint16_t>(indirect_step(c, n));
  return Flow::Next;
}

// A0 KПП: returns to the step right after it.
[[gnu::always_inline]] inline Flow indirect_call(RunState& c, unsigned n) {
  c.close_entry();
  const unsigned target = indirect_step(c, n);
  return call_to(c, target, c.pc);
}

// B0 Kx-П.
[[gnu::always_inline]] inline Flow indirect_store(RunState& c, unsigned n) {
  c.close_entry();
  c.m.reg[indirect_register(c, n)] = c.x;
  return Flow::Next;
}

// D0 KП-x.
template <bool Checked>
[[gnu::always_inline]] inline Flow indirect_recall(RunState& c, unsigned n) {
  return recall_value<Checked>(c, c.m.reg[indirect_register(c, n)]);
}

// F1-FF: nothing, except that X of 1E300 or more is an error, also the 1E300 that digit
// entry or a register text makes. The entry stays open.
[[gnu::always_inline]] inline Flow high_unassigned(RunState& c) {
  if (c.x >= kMachineE300) return c.fail(ErrorCause::HighCodeWithLargeX);
  return Flow::Next;
}

}  // namespace mk61x::ops
