#include "engine/decoded_program.h"

#include <algorithm>

#include "engine/machine.h"

namespace mk61x {
namespace {

// What the cell after a code holds for the code's operation.
enum class Uses : std::uint8_t {
  Nothing,
  Register,  // 4F, 6F: a register number; above 1200 it is the spare register
  Step,      // 51, 53, 57-5E: a step number; above 12000 it is step 12000, which holds С/П
};

struct CodeMeaning {
  Op op = Op::Unassigned;
  std::uint8_t digit = 0;
  Uses uses = Uses::Nothing;
};

constexpr CodeMeaning meaning(unsigned code) {
  using enum Op;
  const auto n = static_cast<std::uint8_t>(code & 0x0F);
  if (code <= 0x09) return {Digit, n};
  // The register families take their register digit from the code's low digit.
  if (code >= 0x40 && code <= 0x4E) return {Store, n};
  if (code >= 0x60 && code <= 0x6E) return {Recall, n};
  constexpr Op kIndirect[] = {IndirectUnlessNonZero, IndirectJump,   IndirectUnlessNotNegative, IndirectCall,
                              IndirectStore,         IndirectUnlessNegative, IndirectRecall,    IndirectUnlessZero};
  if (code >= 0x70 && code <= 0xEF) return {kIndirect[(code >> 4) - 7], static_cast<std::uint8_t>(n == 0x0F ? 0 : n)};
  if (code >= 0xF1 && code <= 0xFF) return {HighUnassigned};
  switch (code) {
    case 0x0A: return {Point};
    case 0x0B: return {ChangeSign};
    case 0x0C: return {EnterExponent};
    case 0x0D: return {ClearX};
    case 0x0E: return {Enter};
    case 0x0F: return {RecallBx};
    case 0x10: return {Add};
    case 0x11: return {Subtract};
    case 0x12: return {Multiply};
    case 0x13: return {Divide};
    case 0x14: return {Swap};
    case 0x15: return {PowerOfTen};
    case 0x16: return {PowerOfE};
    case 0x17: return {Log10};
    case 0x18: return {Ln};
    case 0x19: return {Arcsin};
    case 0x1A: return {Arccos};
    case 0x1B: return {Arctan};
    case 0x1C: return {Sin};
    case 0x1D: return {Cos};
    case 0x1E: return {Tan};
    case 0x1F: return {BxToX};
    case 0x20: return {PushPi};
    case 0x21: return {SquareRoot};
    case 0x22: return {Square};
    case 0x23: return {Reciprocal};
    case 0x24: return {Power};
    case 0x25: return {Rotate};
    case 0x26: case 0x3D: return {DegreesMinutesToDegrees};
    case 0x27: case 0x28: case 0x29: return {AlwaysError};
    case 0x2A: return {DegreesMinutesSecondsToDegrees};
    case 0x2F: return {Number};
    case 0x30: return {DegreesToDegreesMinutesSeconds};
    case 0x31: return {Absolute};
    case 0x32: return {Sign};
    case 0x33: return {DegreesToDegreesMinutes};
    case 0x34: return {IntegerPart};
    case 0x35: return {FractionPart};
    case 0x36: return {Maximum};
    case 0x37: return {BitOr};
    case 0x38: return {BitAnd};
    case 0x39: return {BitXor};
    case 0x3A: return {BitNot};
    case 0x3B: return {Random};
    case 0x3C: return {Input};
    case 0x3E: return {YToX};
    case 0x3F: return {Round};
    case 0x4F: return {StoreOperand, 0, Uses::Register};
    case 0x50: return {Stop};
    case 0x51: return {Jump, 0, Uses::Step};
    case 0x52: return {Return};
    case 0x53: return {Call, 0, Uses::Step};
    case 0x54: case 0x55: case 0x56: return {NoOperation};
    case 0x57: return {UnlessNonZero, 0, Uses::Step};
    case 0x59: return {UnlessNotNegative, 0, Uses::Step};
    case 0x5C: return {UnlessNegative, 0, Uses::Step};
    case 0x5E: return {UnlessZero, 0, Uses::Step};
    // FL0 5D, FL1 5B, FL2 58, FL3 5A: the loop register is not the code's low digit.
    case 0x5D: return {Loop, 0, Uses::Step};
    case 0x5B: return {Loop, 1, Uses::Step};
    case 0x58: return {Loop, 2, Uses::Step};
    case 0x5A: return {Loop, 3, Uses::Step};
    case 0x5F: return {Output};
    case 0x6F: return {RecallOperand, 0, Uses::Register};
    case 0xF0: return {Check};
    default: return {Unassigned};  // 2B-2E, and every code above FF
  }
}

constexpr unsigned kCodes = 0x101;  // 00-FF, and one entry for all codes above FF
constexpr std::array<CodeMeaning, kCodes> kMeanings = [] {
  std::array<CodeMeaning, kCodes> table{};
  for (unsigned code = 0; code < kCodes; ++code) table[code] = meaning(code);
  return table;
}();

const CodeMeaning& meaning_of(std::uint16_t code) { return kMeanings[std::min<unsigned>(code, kCodes - 1)]; }

// What an indirect code with register digit n adds to its register before use: R0-R3
// count down, R4-R6 up, R7-Re and the F column (R0 as it is) not at all.
std::uint16_t indirect_count(unsigned code) {
  const unsigned n = code & 0x0F;
  return n <= 3 ? 0xFFFF : n <= 6 ? 1 : 0;
}

bool indirect(Op op) { return op >= Op::IndirectUnlessNonZero && op <= Op::IndirectRecall; }

std::uint16_t operand_value(Uses uses, std::uint16_t cell) {
  return static_cast<std::uint16_t>(std::min<unsigned>(cell, uses == Uses::Register ? kSpareRegister : kStopStep));
}

// A recall and the arithmetic code after it as one pair; the code alone where the next is
// no arithmetic.
Op recall_pair(Op recall, std::uint16_t next_code) {
  if (next_code < 0x10 || next_code > 0x13) return recall;
  constexpr Op kDirect[] = {Op::RecallAdd, Op::RecallSubtract, Op::RecallMultiply, Op::RecallDivide};
  constexpr Op kIndirect[] = {Op::IndirectRecallAdd, Op::IndirectRecallSubtract, Op::IndirectRecallMultiply,
                              Op::IndirectRecallDivide};
  return (recall == Op::Recall ? kDirect : kIndirect)[next_code - 0x10];
}

Cell decode_cell(const std::array<std::uint16_t, kProgramCells>& program, unsigned i) {
  const unsigned cells = static_cast<unsigned>(program.size());
  const CodeMeaning& m = meaning_of(program[i]);
  const std::uint16_t next = i + 1 < cells ? program[i + 1] : kStopCode;
  Cell cell{m.op, m.op, m.digit};
  cell.operand = indirect(m.op)                ? indirect_count(program[i])
                 : m.uses == Uses::Nothing ? m.digit
                                           : operand_value(m.uses, next);
  if (m.op == Op::Recall || m.op == Op::IndirectRecall) {
    cell.op = recall_pair(m.op, next);
  } else if ((m.op == Op::Store || m.op == Op::IndirectStore) && i + 2 < cells && meaning_of(next).op == Op::Loop) {
    cell.op = m.op == Op::Store ? Op::StoreLoop : Op::IndirectStoreLoop;
    cell.second = meaning_of(next).digit;
    cell.target = operand_value(Uses::Step, program[i + 2]);
    const CodeMeaning& at_target = meaning_of(program[cell.target]);
    if (m.op == Op::Store && at_target.op == Op::Recall && at_target.digit == m.digit && cell.second != m.digit) {
      cell.op = Op::StoreLoopRecall;
    }
  }
  return cell;
}

}  // namespace

void decode_program(const std::array<std::uint16_t, kProgramCells>& program, DecodedProgram& out) {
  const unsigned cells = static_cast<unsigned>(program.size());
  // A run of С/П up to the last cell, where a program ends, decodes alike cell by cell and
  // needs no look at each: a С/П reads no cell after it.
  unsigned end = cells - 1;
  while (end > 0 && program[end - 1] == kStopCode) --end;
  for (unsigned i = 0; i < end; ++i) out[i] = decode_cell(program, i);
  std::fill(out.begin() + end, out.end() - 1, decode_cell(program, cells - 2));
  out[cells - 1] = decode_cell(program, cells - 1);
}

}  // namespace mk61x
