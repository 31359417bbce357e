#pragma once
// The program as the run loop reads it, decoded once when a run starts: each cell holds the
// operation that runs there with its register, condition digit and jump target already
// resolved, so the loop fetches one cell per code and needs no second look at program
// memory. Where a cell and the next form a frequent pair (a recall and the arithmetic that
// uses it, a store and the loop code after it) the cell also holds the pair as one
// operation, which the unwatched loop runs in one go (ops_pairs.h), and one frequent
// triple.
//
// Stop marks (Op::StopMark) go on the cells a run must look at before it executes them;
// no pair or triple spans a marked cell, so the unwatched loop halts on it exactly where a
// loop that goes code by code would.
#include <array>
#include <cstdint>
#include <span>

#include "engine/code_table.h"  // Op, what runs at a cell

namespace mk61x {

struct Cell {
  Op op;      // what the unwatched loop runs here: a pair, or the code alone
  Op single;  // the code alone, as a run that goes code by code runs it
  // The digit, the register an indirect code addresses by (R0 for the F column), or the
  // loop register.
  std::uint8_t digit = 0;
  std::uint8_t second = 0;  // a pair's second code: the loop register of StoreLoop
  // The register number or jump target, clamped to the machine; for an indirect code what
  // it adds to its address register before use (-1, 1 or 0, in 16 bits).
  std::uint16_t operand = 0;
  std::uint16_t target = 0;  // a pair's second code: the jump target of StoreLoop
};
static_assert(sizeof(Cell) == 8);

using DecodedProgram = std::array<Cell, kProgramCells>;

// Decodes all of program memory into `out`.
void decode_program(const std::array<std::uint16_t, kProgramCells>& program, DecodedProgram& out);

// Puts a stop mark on each of `steps` (0 to 12000) of a decoded program, and runs the pairs
// and triples that would span a marked cell code by code instead.
void mark_stops(DecodedProgram& cells, std::span<const std::uint16_t> steps);

}  // namespace mk61x
