#pragma once
// The machine one run executes on: program memory, registers, return stack, the stack
// registers and the digit-entry state, as they are between two stretches of the run loop.
// While the loop runs, it keeps the stack registers, the entry flags and the step counter
// in a RunState of its own (run_state.h), which the operations (ops_*.h) act on.
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/code_table.h"
#include "engine/decoded_program.h"
#include "engine/error_cause.h"

namespace mk61x {

// The unit the trigonometric codes read and give angles in, fixed for a whole run.
enum class Angle : std::uint8_t { Radians, Degrees, Grads };

// How a running program talks to its caller.
class MachineIo {
 public:
  virtual ~MachineIo() = default;
  virtual double input() = 0;         // "Input" pulls a value
  virtual void output(double x) = 0;  // "Output" hands X over and the run goes on
};

// Larger magnitudes in X stop the run with an error (the overflow check after every code).
// 1E300 is the double nearest to it, the value a user types into a box: that value must
// pass the check, and so it does, exactly.
inline constexpr long double kLimit = 1e300;

// 1E300 as the machine itself makes it, by digit entry or from a register text: the
// extended value nearest to it, just below kLimit. The high codes F1-FF fail from here on.
inline constexpr long double kMachineE300 = 1e300L;
static_assert(kMachineE300 < kLimit);

// The code in cell 12001 (code_table.h), and the two codes the loader fills with.
inline constexpr std::uint16_t kBeyondMemoryCode = 0x100;
inline constexpr std::uint16_t kStopCode = 0x50;
inline constexpr std::uint16_t kNoOperationCode = 0x54;

// The bytes of a value: the 80-bit format's 10, without the padding after them.
inline constexpr std::size_t kValueBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);

// A value's bytes, to keep it or tell it apart from another exactly (-0 from +0, one NaN
// from another), the padding aside.
using ValueBytes = std::array<unsigned char, kValueBytes>;
inline ValueBytes bytes_of(const long double& v) {
  ValueBytes bytes;
  std::memcpy(bytes.data(), &v, kValueBytes);
  return bytes;
}
inline void set_bytes(long double& v, const ValueBytes& bytes) { std::memcpy(&v, bytes.data(), kValueBytes); }
inline bool same_bytes(const long double& a, const long double& b) { return std::memcmp(&a, &b, kValueBytes) == 0; }

struct EntryState {
  bool open = true;         // the next digit continues the number in X
  bool exponent = false;    // digits go to the exponent
  std::string text;         // mantissa digits and points as typed
  int exponent_digits = 0;  // value of the exponent digits typed (at most 3 digits)
  int exponent_count = 0;   // how many exponent digits were typed (saturates)
  int base_exponent = 0;    // exponent of X when exponent digits began
};

struct Machine {
  std::array<std::uint16_t, kProgramCells> program;
  std::array<long double, kRegisters + 1> reg;  // R1200 is the spare register
  // Made from `program` and `reg` by prepare_run() (run_loop.h) when a run starts.
  DecodedProgram decoded;
  // Every register lies within ±1E300 (and is a number). The loop keeps it so: it stores
  // only values that passed the overflow check, and whole numbers in the loop and address
  // registers; so a recall needs no check of its own.
  bool registers_within_limit = false;
  std::array<std::uint16_t, kReturnCells> returns;
  std::uint8_t return_pointer = 0;

  long double x = 0, y = 0, z = 0, t = 0, bx = 0;
  std::uint16_t pc = 0;  // the step to execute next
  Angle angle = Angle::Radians;
  EntryState entry;
  bool stop = false;
  bool error = false;
  bool halt = false;  // the caller asked the run to end between two codes

  std::uint32_t random_state = 0;  // КСЧ; kept from run to run
  MachineIo* io = nullptr;

  // How the run ended, for its report; kept apart from the fields the loop reads every code.
  bool at_breakpoint = false;          // the halt is before a stop mark, at m.pc
  std::int16_t changed_register = -1;  // the halt is after a code that changed this watched register
  ErrorPlace error_place;              // valid while `error` is set: the first cause, its step and code
};

}  // namespace mk61x
