#pragma once
// Indirect addressing, 70-EF, and the unassigned high codes F1-FF.
//
// An indirect code with register digit n computes its address from Rn, writes it back
// into Rn, and uses it: R0-R3 count down first, R4-R6 count up first, R7-Re are used as
// they are. Addresses out of range go to step 12000 (С/П) or to the spare register R1200.
#include <cmath>
#include <cstdint>

#include "engine/engine_math.h"
#include "engine/machine.h"
#include "engine/ops_control.h"

namespace mk61x::ops {

// The F column (7F, 8F, ... EF) has no listing text and no spelling: it uses R0 as it is,
// without counting, and its operand cell is executed as the next code.
inline constexpr unsigned kFColumn = 0x0F;

inline unsigned indirect_address(Machine& m, unsigned n, unsigned limit) {
  const unsigned reg = n == kFColumn ? 0 : n;
  const long double value = m.reg[reg];
  std::int64_t v = math::R(value);
  if (n <= 3) v = v == INT64_MIN ? v : v - 1;
  else if (n <= 6) v = v == INT64_MAX ? v : v + 1;
  // NaN has no address at all: it counts as out of range.
  if (std::isnan(value) || v < 0 || v > static_cast<std::int64_t>(limit)) v = limit;
  m.reg[reg] = static_cast<long double>(v);
  return static_cast<unsigned>(v);
}

inline unsigned indirect_step(Machine& m, unsigned n) { return indirect_address(m, n, kStopStep); }
inline unsigned indirect_register(Machine& m, unsigned n) { return indirect_address(m, n, kSpareRegister); }

// 70 Kx#0, 90 Kx>0 (X >= 0), C0 Kx<0, E0 Kx=0: the next step when the condition holds,
// else a jump. The address register changes either way.
template <typename Condition>
inline void indirect_jump_unless(Machine& m, unsigned n, Condition holds) {
  m.close_entry();
  const unsigned target = indirect_step(m, n);
  if (!holds(m.x)) m.pc = static_cast<std::uint16_t>(target);
}

// 80 KБП.
inline void indirect_jump(Machine& m, unsigned n) {
  m.close_entry();
  m.pc = static_cast<std::uint16_t>(indirect_step(m, n));
}

// A0 KПП: returns to the step right after it.
inline void indirect_call(Machine& m, unsigned n) {
  m.close_entry();
  const unsigned target = indirect_step(m, n);
  call_to(m, target, m.pc);
}

// B0 Kx-П.
inline void indirect_store(Machine& m, unsigned n) {
  m.close_entry();
  move_value(m.reg[indirect_register(m, n)], m.x);
}

// D0 KП-x.
inline void indirect_recall(Machine& m, unsigned n) {
  m.close_entry();
  const unsigned r = indirect_register(m, n);
  m.lift();
  move_value(m.x, m.reg[r]);
}

// F1-FF: nothing, except that X of 1E300 or more is an error, also the 1E300 that digit
// entry or a register text makes. The entry stays open.
inline void high_unassigned(Machine& m) {
  if (m.x >= kMachineE300) m.fail(ErrorCause::HighCodeWithLargeX);
}

}  // namespace mk61x::ops
