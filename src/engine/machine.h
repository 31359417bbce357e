#pragma once
// The machine one run executes on: program memory, registers, return stack, the stack
// registers and the digit-entry state. The operations (ops_*.h) act on it; the run loop
// (run_loop.cpp) fetches codes and dispatches them.
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/code_table.h"
#include "engine/error_cause.h"

namespace mk61x {

enum class AngleUnit : std::uint8_t { Radians, Degrees, Grads };

// The two links a running program uses to talk to its caller.
class MachineIo {
 public:
  virtual ~MachineIo() = default;
  virtual double input() = 0;            // "Input" pulls a value
  virtual void output(double x) = 0;     // "Output" hands X over and the run goes on
};

// Larger magnitudes in X stop the run with an error (the overflow check after every code).
// 1E300 is the double nearest to it, the value a user types into a box: that value must
// pass the check, and so it does, exactly.
inline constexpr long double kLimit = 1e300;

// 1E300 as the machine itself makes it, by digit entry or from a register text: the
// extended value nearest to it, just below kLimit. The high codes F1-FF fail from here on.
inline constexpr long double kMachineE300 = 1e300L;
static_assert(kMachineE300 < kLimit);

// Cell 12001 holds a code above FF: a skip past an operand at step 11999 lands there and
// stops like an unassigned code, so nothing outside program memory is ever read.
inline constexpr unsigned kProgramCells = kStopStep + 2;
inline constexpr std::uint16_t kBeyondMemoryCode = 0x100;
inline constexpr std::uint16_t kStopCode = 0x50;
inline constexpr std::uint16_t kNoOperationCode = 0x54;

// A value moved from one register to another without arithmetic: its 10 bytes copied as 8
// and 2, since the FPU's own 80-bit loads and stores cost many times that, and the FPU's
// next load of the value, in the same two parts, is fed straight from such a copy.
// Bit for bit the same value.
inline constexpr std::size_t kValueBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
inline void move_value(long double& to, const long double& from) { std::memcpy(&to, &from, kValueBytes); }

struct EntryState {
  bool open = true;            // the next digit continues the number in X
  bool exponent = false;       // digits go to the exponent
  std::string text;            // mantissa digits and points as typed
  int exponent_digits = 0;     // value of the exponent digits typed (at most 3 digits)
  int exponent_count = 0;      // how many exponent digits were typed (saturates)
  int base_exponent = 0;       // exponent of X when exponent digits began
};

struct Machine {
  std::array<std::uint16_t, kProgramCells> program;
  std::array<long double, kRegisters + 1> reg;  // R1200 is the spare register
  std::array<std::uint16_t, kReturnCells> returns;
  std::uint8_t return_pointer = 0;

  long double x = 0, y = 0, z = 0, t = 0, bx = 0;
  std::uint16_t pc = 0;   // the step to execute next
  AngleUnit angle = AngleUnit::Radians;
  EntryState entry;
  bool stop = false;
  bool error = false;
  bool halt = false;  // the caller asked the run to end between two codes

  std::uint32_t random_state = 0;  // КСЧ; kept from run to run
  MachineIo* io = nullptr;

  // How the run ended, for its report; kept apart from the fields the loop reads every code.
  bool at_breakpoint = false;  // the halt is the watched loop's, before a breakpoint step
  ErrorPlace error_place;      // valid while `error` is set: the first cause, its step and code

  // The stack moves of the calculator.
  void lift() { move_value(t, z); move_value(z, y); move_value(y, x); }
  void drop() { move_value(y, z); move_value(z, t); }
  void save() { move_value(bx, x); }
  void close_entry() { entry.open = false; entry.exponent = false; }

  // An operation fails: the run stops after this code. The first cause of the run is kept,
  // so the overflow check after a failed operation does not replace the operation's own.
  void fail(ErrorCause cause) {
    if (!error) error_place.cause = cause;
    error = true;
  }
};

}  // namespace mk61x
