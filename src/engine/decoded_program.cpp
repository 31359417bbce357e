#include "engine/decoded_program.h"

#include <algorithm>
#include <vector>

#include "engine/machine.h"

namespace mk61x {
namespace {

// What an indirect code with register digit n adds to its register before use: R0-R3
// count down, R4-R6 up, R7-Re and the F column (R0 as it is) not at all.
std::uint16_t indirect_count(unsigned code) {
  const unsigned n = code & 0x0F;
  return n <= 3 ? 0xFFFF : n <= 6 ? 1 : 0;
}

bool indirect(Op op) { return op >= Op::IndirectUnlessNonZero && op <= Op::IndirectRecall; }

// The operand cell's value as the code uses it: a register number above 1200 is the spare
// register, a step above 12000 is step 12000, which holds С/П.
std::uint16_t operand_value(Operand kind, std::uint16_t cell) {
  return static_cast<std::uint16_t>(std::min<unsigned>(cell, kind == Operand::Register ? kSpareRegister : kStopStep));
}

// A recall and the arithmetic code after it as one pair; the code alone where the next is
// no arithmetic.
Op recall_pair(Op recall, Op next) {
  const bool direct = recall == Op::Recall;
  switch (next) {
    case Op::Add: return direct ? Op::RecallAdd : Op::IndirectRecallAdd;
    case Op::Subtract: return direct ? Op::RecallSubtract : Op::IndirectRecallSubtract;
    case Op::Multiply: return direct ? Op::RecallMultiply : Op::IndirectRecallMultiply;
    case Op::Divide: return direct ? Op::RecallDivide : Op::IndirectRecallDivide;
    default: return recall;
  }
}

Cell decode_cell(const std::array<std::uint16_t, kProgramCells>& program, unsigned i) {
  const unsigned cells = static_cast<unsigned>(program.size());
  const CodeRow& row = code_row(program[i]);
  const std::uint16_t next = i + 1 < cells ? program[i + 1] : kStopCode;
  const CodeRow& next_row = code_row(next);
  Cell cell{row.op, row.op, row.digit};
  cell.operand = indirect(row.op)                   ? indirect_count(program[i])
                 : row.operand.run == Operand::None ? row.digit
                                                    : operand_value(row.operand.run, next);
  if (row.op == Op::Recall || row.op == Op::IndirectRecall) {
    cell.op = recall_pair(row.op, next_row.op);
  } else if ((row.op == Op::Store || row.op == Op::IndirectStore) && i + 2 < cells && next_row.op == Op::Loop) {
    cell.op = row.op == Op::Store ? Op::StoreLoop : Op::IndirectStoreLoop;
    cell.second = next_row.digit;
    cell.target = operand_value(next_row.operand.run, program[i + 2]);
    const CodeRow& at_target = code_row(program[cell.target]);
    if (row.op == Op::Store && at_target.op == Op::Recall && at_target.digit == row.digit && cell.second != row.digit) {
      cell.op = Op::StoreLoopRecall;
    }
  }
  return cell;
}

// A pair or triple whose later codes stand on `marked`: it runs its first code alone.
void split_spanning(Cell& cell, unsigned at, const std::vector<bool>& marked) {
  const bool next_marked = marked[at + 1];
  switch (cell.op) {
    case Op::RecallAdd:
    case Op::RecallSubtract:
    case Op::RecallMultiply:
    case Op::RecallDivide:
    case Op::IndirectRecallAdd:
    case Op::IndirectRecallSubtract:
    case Op::IndirectRecallMultiply:
    case Op::IndirectRecallDivide:
    case Op::StoreLoop:
    case Op::IndirectStoreLoop:
      if (next_marked) cell.op = cell.single;
      break;
    case Op::StoreLoopRecall:
      if (next_marked) cell.op = cell.single;
      else if (marked[cell.target]) cell.op = Op::StoreLoop;
      break;
    default: break;
  }
}

}  // namespace

void mark_stops(DecodedProgram& cells, std::span<const std::uint16_t> steps) {
  if (steps.empty()) return;
  std::vector<bool> marked(cells.size() + 1, false);
  for (const std::uint16_t step : steps)
    if (step <= kStopStep) marked[step] = true;
  for (unsigned i = 0; i + 1 < cells.size(); ++i) split_spanning(cells[i], i, marked);
  for (unsigned i = 0; i < cells.size(); ++i)
    if (marked[i]) cells[i].op = Op::StopMark;
}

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
