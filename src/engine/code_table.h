#pragma once
// One row per operation code 00-FF: what runs at the code, and what every reader of codes
// needs of it: the decoder (decoded_program.cpp), the loader (hiOrv61.cpp), the listing
// (text/listing_builder.cpp), the assembler's walk (asm/line_walk.cpp) and through it the
// text check.
//
// A code is made of three places that point at each other:
//   - its row here: the operation (Op), its family member, whether it can fail, and
//     whether the cell after it is its operand, one column per reader (below);
//   - its operation's handler in ops_*.h, called by the one switch in run_loop.cpp
//     (run_op), which maps every Op to its handler;
//   - its texts: the listing prints entry `code` of resources/mnemonics.txt, and the
//     assembler parses the spellings in the row of resources/aliases.txt whose key is the
//     code (asm/alias_table.cpp).
// A new code takes its row, and a new operation its Op, its handler and its case in run_op.
#include <array>
#include <cstdint>

namespace mk61x {

// What runs at a cell. One operation per code family; the family member (register digit,
// digit, loop register) is in the row and in the cell.
// clang-format off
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
  // No row names the operations from here on: the decoder makes them of two or three codes
  // (decoded_program.h). A recall (60-6E, D0-DF) and the arithmetic code after it, a store
  // (40-4E, B0-BF) and the loop code after it.
  RecallAdd, RecallSubtract, RecallMultiply, RecallDivide, StoreLoop,
  IndirectRecallAdd, IndirectRecallSubtract, IndirectRecallMultiply, IndirectRecallDivide, IndirectStoreLoop,
  // A store into Rn (40-4E) and the loop code after it, where the loop jumps back to a
  // recall of the same Rn (and counts another register): the recall after the jump takes
  // the value from X, which it equals, instead of from memory. Three codes.
  StoreLoopRecall,
  // A stop mark, put on a cell that a run must look at before executing it (a breakpoint,
  // the step a run goes to, a В/О while a run waits for a return): the unwatched loop
  // halts there, before the cell's code, which the cell keeps as its single operation.
  StopMark,
  Count
};
// clang-format on

// The kind of operand the cell after a code holds.
enum class Operand : std::uint8_t {
  None,
  Register,  // a register number: above 1200 it is the spare register
  Address,   // a step number: above 12000 it is step 12000, which holds С/П
};

// Whether the cell after a code is its operand, as each reader of codes reads it. The sets
// differ: the loader reads the cell after the F column of the indirect families as an
// operand too, though those codes run as one-cell codes and neither the listing nor the
// assembler names them.
struct OperandColumns {
  Operand run = Operand::None;        // the decoder, and the trace of an executed code
  bool loader = false;                // the engine's loader reads the next item as a decimal operand
  bool listing = false;               // the listing lists the next step as an operand
  Operand assembler = Operand::None;  // the assembler's walk: an address is resolved against the labels
};

struct CodeRow {
  Op op = Op::Unassigned;
  // The family member: the digit of 00-09, the register of a register code (R0 for the F
  // column of the indirect families), the loop register of FL0-FL3.
  std::uint8_t digit = 0;
  // The operation can stop the run with an error of its own; the overflow check after every
  // code aside, which any code that changes X may fail.
  bool can_fail = false;
  OperandColumns operand{};
};

inline constexpr OperandColumns kNoOperand{};
inline constexpr OperandColumns kStepOperand{Operand::Address, true, true, Operand::Address};
inline constexpr OperandColumns kRegisterOperand{Operand::Register, true, true, Operand::Register};
// 7F, 8F ... EF: loaded as two-cell codes, run as one-cell codes.
inline constexpr OperandColumns kLoadedOperand{Operand::None, true, false, Operand::None};

namespace code_rows {
using enum Op;
// Each row's comment: the code and its mnemonic in the listing.
inline constexpr std::array<CodeRow, 256> kRows = {{
    /* 00 0      */ {.op = Digit, .digit = 0},
    /* 01 1      */ {.op = Digit, .digit = 1},
    /* 02 2      */ {.op = Digit, .digit = 2},
    /* 03 3      */ {.op = Digit, .digit = 3},
    /* 04 4      */ {.op = Digit, .digit = 4},
    /* 05 5      */ {.op = Digit, .digit = 5},
    /* 06 6      */ {.op = Digit, .digit = 6},
    /* 07 7      */ {.op = Digit, .digit = 7},
    /* 08 8      */ {.op = Digit, .digit = 8},
    /* 09 9      */ {.op = Digit, .digit = 9},
    /* 0A .      */ {.op = Point, .can_fail = true},
    /* 0B /-/    */ {.op = ChangeSign},
    /* 0C ВП     */ {.op = EnterExponent},
    /* 0D Cx     */ {.op = ClearX},
    /* 0E В|     */ {.op = Enter},
    /* 0F FBx    */ {.op = RecallBx},
    /* 10 +      */ {.op = Add},
    /* 11 -      */ {.op = Subtract},
    /* 12 x      */ {.op = Multiply},
    /* 13 :      */ {.op = Divide, .can_fail = true},
    /* 14 <->    */ {.op = Swap},
    /* 15 F10^x  */ {.op = PowerOfTen, .can_fail = true},
    /* 16 Fe^x   */ {.op = PowerOfE, .can_fail = true},
    /* 17 Flg    */ {.op = Log10, .can_fail = true},
    /* 18 Fln    */ {.op = Ln, .can_fail = true},
    /* 19 F\sin  */ {.op = Arcsin, .can_fail = true},
    /* 1A F\cos  */ {.op = Arccos, .can_fail = true},
    /* 1B F\tg   */ {.op = Arctan},
    /* 1C Fsin   */ {.op = Sin},
    /* 1D Fcos   */ {.op = Cos},
    /* 1E Ftg    */ {.op = Tan, .can_fail = true},
    /* 1F Bx2    */ {.op = BxToX},
    /* 20 Fpi    */ {.op = PushPi},
    /* 21 FSQR   */ {.op = SquareRoot, .can_fail = true},
    /* 22 Fx^2   */ {.op = Square},
    /* 23 F1/x   */ {.op = Reciprocal, .can_fail = true},
    /* 24 Fx^y   */ {.op = Power, .can_fail = true},
    /* 25 F@     */ {.op = Rotate},
    /* 26 Ko'>   */ {.op = DegreesMinutesToDegrees, .can_fail = true},
    /* 27 K-     */ {.op = AlwaysError, .can_fail = true},
    /* 28 Kx     */ {.op = AlwaysError, .can_fail = true},
    /* 29 K:     */ {.op = AlwaysError, .can_fail = true},
    /* 2A Ko'">  */ {.op = DegreesMinutesSecondsToDegrees, .can_fail = true},
    /* 2B ?      */ {.op = Unassigned},
    /* 2C ?      */ {.op = Unassigned},
    /* 2D ?      */ {.op = Unassigned},
    /* 2E ?      */ {.op = Unassigned},
    /* 2F Number */ {.op = Number},
    /* 30 Ko'"<  */ {.op = DegreesToDegreesMinutesSeconds},
    /* 31 K|x|   */ {.op = Absolute},
    /* 32 KЗН    */ {.op = Sign},
    /* 33 Ko'<   */ {.op = DegreesToDegreesMinutes},
    /* 34 K[x]   */ {.op = IntegerPart},
    /* 35 K{x}   */ {.op = FractionPart},
    /* 36 Kmax   */ {.op = Maximum},
    /* 37 KV     */ {.op = BitOr},
    /* 38 K^     */ {.op = BitAnd},
    /* 39 K*     */ {.op = BitXor},
    /* 3A KИНВ   */ {.op = BitNot},
    /* 3B КСЧ    */ {.op = Random},
    /* 3C Input  */ {.op = Input},
    /* 3D Ko'>   */ {.op = DegreesMinutesToDegrees, .can_fail = true},
    /* 3E y->x   */ {.op = YToX},
    /* 3F Round  */ {.op = Round},
    /* 40 x-П0   */ {.op = Store, .digit = 0},
    /* 41 x-П1   */ {.op = Store, .digit = 1},
    /* 42 x-П2   */ {.op = Store, .digit = 2},
    /* 43 x-П3   */ {.op = Store, .digit = 3},
    /* 44 x-П4   */ {.op = Store, .digit = 4},
    /* 45 x-П5   */ {.op = Store, .digit = 5},
    /* 46 x-П6   */ {.op = Store, .digit = 6},
    /* 47 x-П7   */ {.op = Store, .digit = 7},
    /* 48 x-П8   */ {.op = Store, .digit = 8},
    /* 49 x-П9   */ {.op = Store, .digit = 9},
    /* 4A x-Пa   */ {.op = Store, .digit = 10},
    /* 4B x-Пb   */ {.op = Store, .digit = 11},
    /* 4C x-Пc   */ {.op = Store, .digit = 12},
    /* 4D x-Пd   */ {.op = Store, .digit = 13},
    /* 4E x-Пe   */ {.op = Store, .digit = 14},
    /* 4F x-П    */ {.op = StoreOperand, .operand = kRegisterOperand},
    /* 50 C/П    */ {.op = Stop},
    /* 51 БП     */ {.op = Jump, .operand = kStepOperand},
    /* 52 В/О    */ {.op = Return},
    /* 53 ПП     */ {.op = Call, .can_fail = true, .operand = kStepOperand},
    /* 54 KНОП   */ {.op = NoOperation},
    /* 55 K1     */ {.op = NoOperation},
    /* 56 K2     */ {.op = NoOperation},
    /* 57 Fx#0   */ {.op = UnlessNonZero, .operand = kStepOperand},
    /* 58 FL2    */ {.op = Loop, .digit = 2, .operand = kStepOperand},
    /* 59 Fx>=0  */ {.op = UnlessNotNegative, .operand = kStepOperand},
    /* 5A FL3    */ {.op = Loop, .digit = 3, .operand = kStepOperand},
    /* 5B FL1    */ {.op = Loop, .digit = 1, .operand = kStepOperand},
    /* 5C Fx<0   */ {.op = UnlessNegative, .operand = kStepOperand},
    /* 5D FL0    */ {.op = Loop, .digit = 0, .operand = kStepOperand},
    /* 5E Fx=0   */ {.op = UnlessZero, .operand = kStepOperand},
    /* 5F Output */ {.op = Output},
    /* 60 П-x0   */ {.op = Recall, .digit = 0},
    /* 61 П-x1   */ {.op = Recall, .digit = 1},
    /* 62 П-x2   */ {.op = Recall, .digit = 2},
    /* 63 П-x3   */ {.op = Recall, .digit = 3},
    /* 64 П-x4   */ {.op = Recall, .digit = 4},
    /* 65 П-x5   */ {.op = Recall, .digit = 5},
    /* 66 П-x6   */ {.op = Recall, .digit = 6},
    /* 67 П-x7   */ {.op = Recall, .digit = 7},
    /* 68 П-x8   */ {.op = Recall, .digit = 8},
    /* 69 П-x9   */ {.op = Recall, .digit = 9},
    /* 6A П-xa   */ {.op = Recall, .digit = 10},
    /* 6B П-xb   */ {.op = Recall, .digit = 11},
    /* 6C П-xc   */ {.op = Recall, .digit = 12},
    /* 6D П-xd   */ {.op = Recall, .digit = 13},
    /* 6E П-xe   */ {.op = Recall, .digit = 14},
    /* 6F П-x    */ {.op = RecallOperand, .operand = kRegisterOperand},
    /* 70 Kx#00  */ {.op = IndirectUnlessNonZero, .digit = 0},
    /* 71 Kx#01  */ {.op = IndirectUnlessNonZero, .digit = 1},
    /* 72 Kx#02  */ {.op = IndirectUnlessNonZero, .digit = 2},
    /* 73 Kx#03  */ {.op = IndirectUnlessNonZero, .digit = 3},
    /* 74 Kx#04  */ {.op = IndirectUnlessNonZero, .digit = 4},
    /* 75 Kx#05  */ {.op = IndirectUnlessNonZero, .digit = 5},
    /* 76 Kx#06  */ {.op = IndirectUnlessNonZero, .digit = 6},
    /* 77 Kx#07  */ {.op = IndirectUnlessNonZero, .digit = 7},
    /* 78 Kx#08  */ {.op = IndirectUnlessNonZero, .digit = 8},
    /* 79 Kx#09  */ {.op = IndirectUnlessNonZero, .digit = 9},
    /* 7A Kx#0a  */ {.op = IndirectUnlessNonZero, .digit = 10},
    /* 7B Kx#0b  */ {.op = IndirectUnlessNonZero, .digit = 11},
    /* 7C Kx#0c  */ {.op = IndirectUnlessNonZero, .digit = 12},
    /* 7D Kx#0d  */ {.op = IndirectUnlessNonZero, .digit = 13},
    /* 7E Kx#0e  */ {.op = IndirectUnlessNonZero, .digit = 14},
    /* 7F ?      */ {.op = IndirectUnlessNonZero, .digit = 0, .operand = kLoadedOperand},
    /* 80 KБП0   */ {.op = IndirectJump, .digit = 0},
    /* 81 KБП1   */ {.op = IndirectJump, .digit = 1},
    /* 82 KБП2   */ {.op = IndirectJump, .digit = 2},
    /* 83 KБП3   */ {.op = IndirectJump, .digit = 3},
    /* 84 KБП4   */ {.op = IndirectJump, .digit = 4},
    /* 85 KБП5   */ {.op = IndirectJump, .digit = 5},
    /* 86 KБП6   */ {.op = IndirectJump, .digit = 6},
    /* 87 KБП7   */ {.op = IndirectJump, .digit = 7},
    /* 88 KБП8   */ {.op = IndirectJump, .digit = 8},
    /* 89 KБП9   */ {.op = IndirectJump, .digit = 9},
    /* 8A KБПa   */ {.op = IndirectJump, .digit = 10},
    /* 8B KБПb   */ {.op = IndirectJump, .digit = 11},
    /* 8C KБПc   */ {.op = IndirectJump, .digit = 12},
    /* 8D KБПd   */ {.op = IndirectJump, .digit = 13},
    /* 8E KБПe   */ {.op = IndirectJump, .digit = 14},
    /* 8F ?      */ {.op = IndirectJump, .digit = 0, .operand = kLoadedOperand},
    /* 90 Kx>00  */ {.op = IndirectUnlessNotNegative, .digit = 0},
    /* 91 Kx>01  */ {.op = IndirectUnlessNotNegative, .digit = 1},
    /* 92 Kx>02  */ {.op = IndirectUnlessNotNegative, .digit = 2},
    /* 93 Kx>03  */ {.op = IndirectUnlessNotNegative, .digit = 3},
    /* 94 Kx>04  */ {.op = IndirectUnlessNotNegative, .digit = 4},
    /* 95 Kx>05  */ {.op = IndirectUnlessNotNegative, .digit = 5},
    /* 96 Kx>06  */ {.op = IndirectUnlessNotNegative, .digit = 6},
    /* 97 Kx>07  */ {.op = IndirectUnlessNotNegative, .digit = 7},
    /* 98 Kx>08  */ {.op = IndirectUnlessNotNegative, .digit = 8},
    /* 99 Kx>09  */ {.op = IndirectUnlessNotNegative, .digit = 9},
    /* 9A Kx>0a  */ {.op = IndirectUnlessNotNegative, .digit = 10},
    /* 9B Kx>0b  */ {.op = IndirectUnlessNotNegative, .digit = 11},
    /* 9C Kx>0c  */ {.op = IndirectUnlessNotNegative, .digit = 12},
    /* 9D Kx>0d  */ {.op = IndirectUnlessNotNegative, .digit = 13},
    /* 9E Kx>0e  */ {.op = IndirectUnlessNotNegative, .digit = 14},
    /* 9F ?      */ {.op = IndirectUnlessNotNegative, .digit = 0, .operand = kLoadedOperand},
    /* A0 KПП0   */ {.op = IndirectCall, .digit = 0, .can_fail = true},
    /* A1 KПП1   */ {.op = IndirectCall, .digit = 1, .can_fail = true},
    /* A2 KПП2   */ {.op = IndirectCall, .digit = 2, .can_fail = true},
    /* A3 KПП3   */ {.op = IndirectCall, .digit = 3, .can_fail = true},
    /* A4 KПП4   */ {.op = IndirectCall, .digit = 4, .can_fail = true},
    /* A5 KПП5   */ {.op = IndirectCall, .digit = 5, .can_fail = true},
    /* A6 KПП6   */ {.op = IndirectCall, .digit = 6, .can_fail = true},
    /* A7 KПП7   */ {.op = IndirectCall, .digit = 7, .can_fail = true},
    /* A8 KПП8   */ {.op = IndirectCall, .digit = 8, .can_fail = true},
    /* A9 KПП9   */ {.op = IndirectCall, .digit = 9, .can_fail = true},
    /* AA KППa   */ {.op = IndirectCall, .digit = 10, .can_fail = true},
    /* AB KППb   */ {.op = IndirectCall, .digit = 11, .can_fail = true},
    /* AC KППc   */ {.op = IndirectCall, .digit = 12, .can_fail = true},
    /* AD KППd   */ {.op = IndirectCall, .digit = 13, .can_fail = true},
    /* AE KППe   */ {.op = IndirectCall, .digit = 14, .can_fail = true},
    /* AF ?      */ {.op = IndirectCall, .digit = 0, .can_fail = true, .operand = kLoadedOperand},
    /* B0 Kx-П0  */ {.op = IndirectStore, .digit = 0},
    /* B1 Kx-П1  */ {.op = IndirectStore, .digit = 1},
    /* B2 Kx-П2  */ {.op = IndirectStore, .digit = 2},
    /* B3 Kx-П3  */ {.op = IndirectStore, .digit = 3},
    /* B4 Kx-П4  */ {.op = IndirectStore, .digit = 4},
    /* B5 Kx-П5  */ {.op = IndirectStore, .digit = 5},
    /* B6 Kx-П6  */ {.op = IndirectStore, .digit = 6},
    /* B7 Kx-П7  */ {.op = IndirectStore, .digit = 7},
    /* B8 Kx-П8  */ {.op = IndirectStore, .digit = 8},
    /* B9 Kx-П9  */ {.op = IndirectStore, .digit = 9},
    /* BA Kx-Пa  */ {.op = IndirectStore, .digit = 10},
    /* BB Kx-Пb  */ {.op = IndirectStore, .digit = 11},
    /* BC Kx-Пc  */ {.op = IndirectStore, .digit = 12},
    /* BD Kx-Пd  */ {.op = IndirectStore, .digit = 13},
    /* BE Kx-Пe  */ {.op = IndirectStore, .digit = 14},
    /* BF ?      */ {.op = IndirectStore, .digit = 0, .operand = kLoadedOperand},
    /* C0 Kx<00  */ {.op = IndirectUnlessNegative, .digit = 0},
    /* C1 Kx<01  */ {.op = IndirectUnlessNegative, .digit = 1},
    /* C2 Kx<02  */ {.op = IndirectUnlessNegative, .digit = 2},
    /* C3 Kx<03  */ {.op = IndirectUnlessNegative, .digit = 3},
    /* C4 Kx<04  */ {.op = IndirectUnlessNegative, .digit = 4},
    /* C5 Kx<05  */ {.op = IndirectUnlessNegative, .digit = 5},
    /* C6 Kx<06  */ {.op = IndirectUnlessNegative, .digit = 6},
    /* C7 Kx<07  */ {.op = IndirectUnlessNegative, .digit = 7},
    /* C8 Kx<08  */ {.op = IndirectUnlessNegative, .digit = 8},
    /* C9 Kx<09  */ {.op = IndirectUnlessNegative, .digit = 9},
    /* CA Kx<0a  */ {.op = IndirectUnlessNegative, .digit = 10},
    /* CB Kx<0b  */ {.op = IndirectUnlessNegative, .digit = 11},
    /* CC Kx<0c  */ {.op = IndirectUnlessNegative, .digit = 12},
    /* CD Kx<0d  */ {.op = IndirectUnlessNegative, .digit = 13},
    /* CE Kx<0e  */ {.op = IndirectUnlessNegative, .digit = 14},
    /* CF ?      */ {.op = IndirectUnlessNegative, .digit = 0, .operand = kLoadedOperand},
    /* D0 KП-x0  */ {.op = IndirectRecall, .digit = 0},
    /* D1 KП-x1  */ {.op = IndirectRecall, .digit = 1},
    /* D2 KП-x2  */ {.op = IndirectRecall, .digit = 2},
    /* D3 KП-x3  */ {.op = IndirectRecall, .digit = 3},
    /* D4 KП-x4  */ {.op = IndirectRecall, .digit = 4},
    /* D5 KП-x5  */ {.op = IndirectRecall, .digit = 5},
    /* D6 KП-x6  */ {.op = IndirectRecall, .digit = 6},
    /* D7 KП-x7  */ {.op = IndirectRecall, .digit = 7},
    /* D8 KП-x8  */ {.op = IndirectRecall, .digit = 8},
    /* D9 KП-x9  */ {.op = IndirectRecall, .digit = 9},
    /* DA KП-xa  */ {.op = IndirectRecall, .digit = 10},
    /* DB KП-xb  */ {.op = IndirectRecall, .digit = 11},
    /* DC KП-xc  */ {.op = IndirectRecall, .digit = 12},
    /* DD KП-xd  */ {.op = IndirectRecall, .digit = 13},
    /* DE KП-xe  */ {.op = IndirectRecall, .digit = 14},
    /* DF ?      */ {.op = IndirectRecall, .digit = 0, .operand = kLoadedOperand},
    /* E0 Kx=00  */ {.op = IndirectUnlessZero, .digit = 0},
    /* E1 Kx=01  */ {.op = IndirectUnlessZero, .digit = 1},
    /* E2 Kx=02  */ {.op = IndirectUnlessZero, .digit = 2},
    /* E3 Kx=03  */ {.op = IndirectUnlessZero, .digit = 3},
    /* E4 Kx=04  */ {.op = IndirectUnlessZero, .digit = 4},
    /* E5 Kx=05  */ {.op = IndirectUnlessZero, .digit = 5},
    /* E6 Kx=06  */ {.op = IndirectUnlessZero, .digit = 6},
    /* E7 Kx=07  */ {.op = IndirectUnlessZero, .digit = 7},
    /* E8 Kx=08  */ {.op = IndirectUnlessZero, .digit = 8},
    /* E9 Kx=09  */ {.op = IndirectUnlessZero, .digit = 9},
    /* EA Kx=0a  */ {.op = IndirectUnlessZero, .digit = 10},
    /* EB Kx=0b  */ {.op = IndirectUnlessZero, .digit = 11},
    /* EC Kx=0c  */ {.op = IndirectUnlessZero, .digit = 12},
    /* ED Kx=0d  */ {.op = IndirectUnlessZero, .digit = 13},
    /* EE Kx=0e  */ {.op = IndirectUnlessZero, .digit = 14},
    /* EF ?      */ {.op = IndirectUnlessZero, .digit = 0, .operand = kLoadedOperand},
    /* F0 Check  */ {.op = Check, .can_fail = true},
    /* F1 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* F2 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* F3 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* F4 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* F5 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* F6 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* F7 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* F8 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* F9 ?      */ {.op = HighUnassigned, .can_fail = true},
    /* FA ?      */ {.op = HighUnassigned, .can_fail = true},
    /* FB ?      */ {.op = HighUnassigned, .can_fail = true},
    /* FC ?      */ {.op = HighUnassigned, .can_fail = true},
    /* FD ?      */ {.op = HighUnassigned, .can_fail = true},
    /* FE ?      */ {.op = HighUnassigned, .can_fail = true},
    /* FF ?      */ {.op = HighUnassigned, .can_fail = true},
}};
}  // namespace code_rows

inline constexpr const std::array<CodeRow, 256>& kCodeTable = code_rows::kRows;

// A code above FF stops the run like an unassigned code and takes no operand.
inline constexpr CodeRow kCodeAboveTable{};

constexpr const CodeRow& code_row(unsigned code) {
  return code < kCodeTable.size() ? kCodeTable[code] : kCodeAboveTable;
}

// The loader's column (the engine element's program loading).
constexpr bool loads_operand(unsigned code) { return code_row(code).operand.loader; }

// Whether some code that runs `op` can stop with an error of its own.
constexpr bool can_fail(Op op) {
  for (const CodeRow& row : kCodeTable)
    if (row.op == op && row.can_fail) return true;
  return false;
}

static_assert(kCodeTable.size() == 256);
static_assert(kCodeTable[0x09].op == Op::Digit && kCodeTable[0x09].digit == 9);
static_assert(kCodeTable[0x4F].operand.assembler == Operand::Register && kCodeTable[0x4F].operand.listing);
static_assert(kCodeTable[0x5B].op == Op::Loop && kCodeTable[0x5B].digit == 1);
static_assert(kCodeTable[0x5D].operand.run == Operand::Address && kCodeTable[0x5F].operand.run == Operand::None);
static_assert(loads_operand(0xEF) && !kCodeTable[0xEF].operand.listing && !loads_operand(0xF0));
static_assert(kCodeTable[0x13].can_fail && !kCodeTable[0x12].can_fail && kCodeTable[0xAF].can_fail);
static_assert(code_row(0x100).op == Op::Unassigned && !loads_operand(0x100));

// Machine limits.
inline constexpr unsigned kProgramSteps = 12000;  // steps 0..11999 are loaded
inline constexpr unsigned kStopStep = 12000;      // always holds C/П
inline constexpr unsigned kRegisters = 1200;      // R0..R1199 are loaded
inline constexpr unsigned kSpareRegister = 1200;  // reached only by clamped addressing
inline constexpr unsigned kReturnCells = 61;

// Program memory: steps 0 to 12000, and cell 12001, which holds a code above FF: a skip
// past an operand at step 11999 lands there and stops like an unassigned code, so nothing
// outside program memory is ever read.
inline constexpr unsigned kProgramCells = kStopStep + 2;

}  // namespace mk61x
