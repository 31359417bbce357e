#pragma once
// What the run loop holds while it runs: the entry flags and the step counter as plain
// values of its own, and the stack registers and Bx either as values of its own too, which
// the compiler keeps in the FPU's registers from one code to the next (the plain loop), or
// as the machine's own (the watched loop, which shows the machine to a listener after
// every code and calls it: values in FPU registers would go to memory and back around
// every call). Everything else stays in the machine. The loop takes the values from the
// machine when it starts and puts them back when it stops, and whenever someone outside
// may look ("Input", "Output", a listener). Every member function and every operation is
// inlined into the loop: the state stays in registers only while its address is never
// taken.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/machine.h"

namespace mk61x {

// Whether the run goes on after a code: End after С/П, an unassigned code, an error, or a
// halt that a handler asked for during "Input" or "Output".
enum class Flow : bool { Next, End };

// Within ±1E300; not a number is not.
[[gnu::always_inline]] inline bool in_range(long double x) { return std::fabs(x) <= kLimit; }

template <bool InMachine>
struct RunState {
  // The stack registers and Bx: copies, or the machine's own.
  using Value = std::conditional_t<InMachine, long double&, long double>;

  RunState(Machine& machine, std::uint64_t codes)
      : m(machine),
        x(machine.x),
        y(machine.y),
        z(machine.z),
        t(machine.t),
        bx(machine.bx),
        pc(machine.pc),
        at(machine.pc),
        left(codes),
        open(machine.entry.open),
        exponent(machine.entry.exponent) {}

  // Puts the values back into the machine.
  [[gnu::always_inline]] void store() const {
    if constexpr (!InMachine) {
      m.x = x;
      m.y = y;
      m.z = z;
      m.t = t;
      m.bx = bx;
    }
    m.pc = static_cast<std::uint16_t>(pc);
    m.entry.open = open;
    m.entry.exponent = exponent;
  }

  // A value moved without arithmetic: in memory by its bytes, which costs a fraction of the
  // FPU's own 80-bit load and store. Bit for bit the same value.
  [[gnu::always_inline]] static void move(long double& to, const long double& from) {
    if constexpr (InMachine) std::memcpy(&to, &from, kValueBytes);
    else to = from;
  }

  // The stack moves of the calculator.
  [[gnu::always_inline]] void lift() {
    move(t, z);
    move(z, y);
    move(y, x);
  }
  [[gnu::always_inline]] void drop() {
    move(y, z);
    move(z, t);
  }
  [[gnu::always_inline]] void save() { move(bx, x); }
  [[gnu::always_inline]] void close_entry() {
    open = false;
    exponent = false;
  }
  [[gnu::always_inline]] void skip() { ++pc; }

  // An operation fails: the run stops after this code. The first cause of the run is kept,
  // so the overflow check after a failed operation does not replace the operation's own.
  [[gnu::always_inline]] Flow fail(ErrorCause cause) {
    if (!m.error) m.error_place.cause = cause;
    m.error = true;
    return Flow::End;
  }

  // The overflow check after a code: X beyond ±1E300, or not a number, is clamped and
  // stops the run.
  [[gnu::always_inline]] Flow check_x() {
    if (in_range(x)) [[likely]]
      return Flow::Next;
    fail(std::isnan(x) ? ErrorCause::NotANumber : ErrorCause::Overflow);
    x = x < -kLimit ? -kLimit : kLimit;  // NaN compares false and becomes +1E300
    return Flow::End;
  }

  // X takes a new value, checked at once while it is still in an FPU register.
  [[gnu::always_inline]] Flow set_x(long double value) {
    x = value;
    return check_x();
  }

  Machine& m;
  Value x, y, z, t, bx;
  // The step counter (past the code being executed, or where it jumps) and the step of the
  // code being executed (of a pair: of the code running). Both stay below 12002: jumps are
  // clamped, and cell 12001 stops the run.
  unsigned pc;
  unsigned at;
  std::uint64_t left;  // how many more codes this stretch of the loop may start
  bool open;           // the entry flags
  bool exponent;
};

}  // namespace mk61x
