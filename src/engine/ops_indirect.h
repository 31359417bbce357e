#pragma once
// Indirect addressing, 70-EF, and the unassigned high codes F1-FF.
//
// An indirect code with register digit n computes its address from Rn, writes it back
// into Rn, and uses it: R0-R3 count down first, R4-R6 count up first, R7-Re are used as
// they are. Addresses out of range go to step 12000 (С/П) or to the spare register R1200.
// The cell gives the address register and the count (decoded_program.h): the F column
// (7F, 8F, ... EF), which has no listing text and no spelling, uses R0 as it is, without
// counting, and its operand cell is executed as the next code. The address registers are
// counted in memory, by their bits.
#include <cmath>
#include <cstdint>

#include "engine/engine_math.h"
#include "engine/ops_control.h"
#include "engine/run_state.h"

namespace mk61x::ops {

// The register an indirect code addresses by, and what it adds before use.
struct Address {
  unsigned reg;
  std::int64_t count;  // -1, 1 or 0
};

// `Checked`: a register may not be a number, which has no address at all and counts as
// out of range. While every register lies within ±1E300 none is NaN.
template <bool Checked, typename State>
[[gnu::always_inline]] inline unsigned indirect_address(State& c, Address a, unsigned limit) {
  long double& cell = c.m.reg[a.reg];
  // R(v) of ±2^63 and beyond wraps round here, and lands out of range all the same.
  const auto v = static_cast<std::int64_t>(static_cast<std::uint64_t>(math::R_of_register<false>(cell)) +
                                           static_cast<std::uint64_t>(a.count));
  const std::uint64_t address = v < 0 || v > static_cast<std::int64_t>(limit) || (Checked && std::isnan(cell))
                                    ? limit
                                    : static_cast<std::uint64_t>(v);
  math::set_whole(cell, address);
  return static_cast<unsigned>(address);
}

template <bool Checked, typename State>
[[gnu::always_inline]] inline unsigned indirect_step(State& c, Address a) {
  return indirect_address<Checked>(c, a, kStopStep);
}
template <bool Checked, typename State>
[[gnu::always_inline]] inline unsigned indirect_register(State& c, Address a) {
  return indirect_address<Checked>(c, a, kSpareRegister);
}

// 70 Kx#0, 90 Kx>0 (X >= 0), C0 Kx<0, E0 Kx=0: the next step when the condition holds,
// else a jump. The address register changes either way.
template <bool Checked, typename Condition, typename State>
[[gnu::always_inline]] inline Flow indirect_jump_unless(State& c, Address a, Condition holds) {
  c.close_entry();
  const unsigned target = indirect_step<Checked>(c, a);
  if (!holds(c.x)) c.pc = target;
  return Flow::Next;
}

// 80 KБП.
template <bool Checked, typename State>
[[gnu::always_inline]] inline Flow indirect_jump(State& c, Address a) {
  c.close_entry();
  c.pc = indirect_step<Checked>(c, a);
  return Flow::Next;
}

// A0 KПП: returns to the step right after it.
template <bool Checked, typename State>
[[gnu::always_inline]] inline Flow indirect_call(State& c, Address a) {
  c.close_entry();
  const unsigned target = indirect_step<Checked>(c, a);
  return call_to(c, target, c.pc);
}

// B0 Kx-П.
template <bool Checked, typename State>
[[gnu::always_inline]] inline Flow indirect_store(State& c, Address a) {
  c.close_entry();
  c.move(c.m.reg[indirect_register<Checked>(c, a)], c.x);
  return Flow::Next;
}

// D0 KП-x.
template <bool Checked, typename State>
[[gnu::always_inline]] inline Flow indirect_recall(State& c, Address a) {
  return recall_value<Checked>(c, c.m.reg[indirect_register<Checked>(c, a)]);
}

// F1-FF: nothing, except that X of 1E300 or more is an error, also the 1E300 that digit
// entry or a register text makes. The entry stays open.
template <typename State>
[[gnu::always_inline]] inline Flow high_unassigned(State& c) {
  if (c.x >= kMachineE300) return c.fail(ErrorCause::HighCodeWithLargeX);
  return Flow::Next;
}

}  // namespace mk61x::ops
