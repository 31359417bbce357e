#pragma once
// The program as the run loop reads it, decoded once when a run starts: each cell holds the
// operation that runs there with its register, condition digit and jump target already
// resolved, so the loop fetches one cell per code and needs no second look at program
// memory. Where a cell and the next form a frequent pair (a recall and the arithmetic that
// uses it, a store and the loop code after it) the cell also holds the pair as one
// operation, which the unwatched loop runs in one go (ops_pairs.h), and one frequent
// triple.
#include <array>
#include <cstdint>

#include "engine/code_table.h"

namespace mk61x {

// What runs at a cell. One operation per code family; the family member (register digit,
// digit, loop register) is in the cell.
enum class Op : std::uint8_t {
  // Digit entry, 00-0E.
  Digit, Point, ChangeSign, EnterExponent, ClearX, Enter,
  // Stack and arithmetic.
  RecallBx, Add, Subtract, Multiply, Divide, Swap, PushPi, Rotate,
  // Functions.
  PowerOfTen, PowerOfE, Log10, Ln, Arcsin, Arccos, Arctan, Sin, Cos, Tan, SquareRoot, Square, Reciprocal, Power,
  // K operations.
  DegreesMinutesToDegrees, AlwaysError, DegreesMinutesSecondsToDegrees, Unassigned, DegreesToDegreesMinutesSeconds,
  Absolute, Sign, DegreesToDegreesMinutes, IntegerPart, FractionPart, Maximum, BitOr, BitAnd, BitXor, BitNot, Random,
  // Extensions.
  BxToX, Number, Input, YToX, Round, Output, Check,
  // Direct registers and control flow.
  Store, StoreOperand, Recall, RecallOperand, Stop, Jump, Return, Call, NoOperation,
  UnlessNonZero, UnlessNotNegative, UnlessNegative, UnlessZero, Loop,
  // Indirect addressing, and the high codes.
  IndirectUnlessNonZero, IndirectUnlessNotNegative, IndirectUnlessNegative, IndirectUnlessZero,
  IndirectJump, IndirectCall, IndirectStore, IndirectRecall, HighUnassigned,
  // Pairs: a recall (60-6E, D0-DF) and the arithmetic code after it, a store (40-4E, B0-BF)
  // and the loop code after it.
  RecallAdd, RecallSubtract, RecallMultiply, RecallDivide, StoreLoop,
  IndirectRecallAdd, IndirectRecallSubtract, IndirectRecallMultiply, IndirectRecallDivide, IndirectStoreLoop,
  // A store into Rn (40-4E) and the loop code after it, where the loop jumps back to a
  // recall of the same Rn (and counts another register): the recall after the jump takes
  // the value from X, which it equals, instead of from memory. Three codes.
  StoreLoopRecall,
  Count
};

struct Cell {
  Op op;                    // what the unwatched loop runs here: a pair, or the code alone
  Op single;                // the code alone, as a run that goes code by code runs it
  // The digit, the register an indirect code addresses by (R0 for the F column), or the
  // loop register.
  std::uint8_t digit = 0;
  std::uint8_t second = 0;  // a pair's second code: the loop register of StoreLoop
  // The register number or jump target, clamped to the machine; for an indirect code what
  // it adds to its address register before use (-1, 1 or 0, in 16 bits).
  std::uint16_t operand = 0;
  std::uint16_t target = 0;   // a pair's second code: the jump target of StoreLoop
};
static_assert(sizeof(Cell) == 8);

using DecodedProgram = std::array<Cell, kProgramCells>;

// Decodes all of program memory into `out`.
void decode_program(const std::array<std::uint16_t, kProgramCells>& program, DecodedProgram& out);

}  // namespace mk61x
