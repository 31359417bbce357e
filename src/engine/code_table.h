#pragma once
// What every operation code 00-FF is, as far as the readers outside the loop need it: the
// loader, the listing and the assembler each ask whether the next step is an operand.
// Where each code is executed: run_loop.cpp (one switch, grouped by family).
// Its mnemonic: resources/mnemonics.txt (entry = code). Its spellings: resources/aliases.txt.
#include <array>
#include <cstdint>

namespace mk61x {

// The kind of operand the step after a code holds, for the listing and the assembler.
enum class Operand : std::uint8_t {
  None,
  Register,  // 4F x-П, 6F П-x: a register number
  Address,   // 51 БП, 53 ПП, 57-5E conditional jumps and loops: a step number
};

struct CodeInfo {
  Operand operand;
  // The loader also reads the cell after the F column of the indirect families
  // (7F, 8F, ... EF) as an operand, though no listing or spelling names those codes.
  bool loads_operand;
};

namespace detail {
constexpr CodeInfo describe(unsigned code) {
  Operand operand = Operand::None;
  if (code == 0x4F || code == 0x6F) operand = Operand::Register;
  if (code == 0x51 || code == 0x53 || (code >= 0x57 && code <= 0x5E)) operand = Operand::Address;
  const bool indirect_f_column = code >= 0x7F && code <= 0xEF && (code & 0x0F) == 0x0F;
  return {operand, operand != Operand::None || indirect_f_column};
}
constexpr std::array<CodeInfo, 256> build_code_table() {
  std::array<CodeInfo, 256> table{};
  for (unsigned code = 0; code < 256; ++code) table[code] = describe(code);
  return table;
}
}  // namespace detail

inline constexpr std::array<CodeInfo, 256> kCodeTable = detail::build_code_table();

constexpr Operand operand_of(unsigned code) { return code < 256 ? kCodeTable[code].operand : Operand::None; }
constexpr bool loads_operand(unsigned code) { return code < 256 && kCodeTable[code].loads_operand; }

static_assert(operand_of(0x4F) == Operand::Register && operand_of(0x5D) == Operand::Address);
static_assert(operand_of(0x5F) == Operand::None && loads_operand(0xEF) && !loads_operand(0xF0));

// Machine limits.
inline constexpr unsigned kProgramSteps = 12000;   // steps 0..11999 are loaded
inline constexpr unsigned kStopStep = 12000;       // always holds C/П
inline constexpr unsigned kRegisters = 1200;       // R0..R1199 are loaded
inline constexpr unsigned kSpareRegister = 1200;   // reached only by clamped addressing
inline constexpr unsigned kReturnCells = 61;

// Program memory: steps 0 to 12000, and cell 12001, which holds a code above FF: a skip
// past an operand at step 11999 lands there and stops like an unassigned code, so nothing
// outside program memory is ever read.
inline constexpr unsigned kProgramCells = kStopStep + 2;

}  // namespace mk61x
