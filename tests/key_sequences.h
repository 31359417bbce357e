#pragma once
// Key sequences pressed in АВТ and the programs of the same codes: pressed one by one, the
// keys must leave X, Y, Z, T, Bx, the registers and the error as the program does, run with
// С/П after its codes from the same start. The table covers every code of the F and K layers,
// the register families (direct, Ra-Re, the widened form), the indirect families, number
// entry with ВП and /-/, the prefix cancel, the stack rotation, the operand forms, the
// hexadecimal entry, and sequences that end in an error. The core, mk61x-cli keys and the
// window's keypad each replay it.
//
// Keys are written as words of mk61x-cli keys, one spelling per key (kKeyWords); a program
// as its list, codes in hexadecimal and operands in decimal.
#include <array>
#include <cstddef>
#include <string>

#include "test_support.h"  // items(): the words of a line, keys and program items alike

namespace mk61x::testing {

// One word for each key, in the order of the front panel (calculator/keys.h).
inline constexpr std::array<const char*, 30> kKeyWords = {
    "F", "SST", "BST", "RTN", "R/S",    //
    "K", "RCL", "STO", "GTO", "GSB",    //
    "7", "8",   "9",   "-",   "/",      //
    "4", "5",   "6",   "+",   "*",      //
    "1", "2",   "3",   "XY",  "ENTER",  //
    "0", ".",   "CHS", "EE",  "CLX",    //
};

struct KeySequence {
  const char* name;
  const char* keys;
  const char* program;
  // The start: the X and Y boxes, the registers from R0 on, the angle unit as --angle names it.
  const char* x = "";
  const char* y = "";
  const char* registers = "";
  const char* angle = "rad";
};

inline const KeySequence kKeySequences[] = {
    // Number entry and the stack.
    {"EnterAndAdd", "2 ENTER 3 +", "02 0E 03 10"},
    {"DigitsMakeOneNumber", "1 2 . 5", "01 02 0A 05"},
    {"MantissaAndExponent", "1 . 5 EE 2", "01 0A 05 0C 02"},
    {"ExponentAlone", "EE 3", "0C 03"},
    {"NegativeExponent", "1 EE 2 CHS", "01 0C 02 0B"},
    {"SignLostByLaterDigits", "5 CHS 3", "05 0B 03"},
    {"ClearXThenDigit", "7 CLX 4", "07 0D 04"},
    {"SwapAndSubtract", "3 ENTER 4 XY -", "03 0E 04 14 11"},
    {"DivideAndMultiply", "6 ENTER 4 / 3 *", "06 0E 04 13 03 12"},
    {"DigitAfterResultLifts", "2 ENTER 3 + 4", "02 0E 03 10 04", "9", "8"},
    // 1/3 in 80 bits, three times, is not 1: rounded to a double between the keys it would be.
    {"ExtendedPrecisionKept", "1 ENTER 3 / 3 * 1 -", "01 0E 03 13 03 12 01 11"},
    // The F layer.
    {"F0PowerOfTen", "2 F 0", "02 15"},
    {"F1PowerOfE", "1 F 1", "01 16"},
    {"F2Log10", "F 2", "17", "250"},
    {"F3Ln", "F 3", "18", "7"},
    {"F4Arcsin", "F 4", "19", "0.5", "", "", "deg"},
    {"F5Arccos", "F 5", "1A", "0.5", "", "", "grad"},
    {"F6Arctan", "F 6", "1B", "1"},
    {"F7Sin", "3 0 F 7", "03 00 1C", "", "", "", "deg"},
    {"F8Cos", "F 8", "1D", "1.25"},
    {"F9Tan", "F 9", "1E", "45", "", "", "deg"},
    {"FPlusPi", "F +", "20", "3"},
    {"FMinusSquareRoot", "F -", "21", "2"},
    {"FTimesSquare", "F *", "22", "1.5"},
    {"FDivideReciprocal", "F /", "23", "8"},
    {"FSwapPower", "1 0 ENTER 2 F XY", "01 00 0E 02 24"},
    {"FPointRotation", "1 ENTER 2 ENTER 3 ENTER 4 F .", "01 0E 02 0E 03 0E 04 25"},
    {"FEnterRecallsBx", "5 + F ENTER", "05 10 0F", "2"},
    {"FSstXBelowZero", "F SST 4 0", "5C 40", "-1"},
    {"FBstXIsZeroJumps", "F BST 4 0", "5E 40", "3"},
    {"FRtnXNotBelowZero", "F RTN 4 0", "59 40", "-2"},
    {"FRsXNotZero", "F R/S 4 0", "57 40", "0"},
    {"FRclLoopOnR0", "F RCL 4 0", "5D 40", "", "", "3"},
    {"FStoLoopOnR1", "F STO 4 0", "5B 40", "", "", "0 1"},
    {"FGtoLoopOnR2", "F GTO 4 0", "58 40", "", "", "0 0 2.5"},
    {"FGsbLoopOnR3", "F GSB 4 0", "5A 40", "", "", "0 0 0 -4"},
    {"FWidenedAddress", "F SST F 1 2 0 0 0 ENTER", "5C 12000", "5"},
    // The K layer.
    {"K0NoOperation", "K 0", "54", "4"},
    {"K1", "K 1", "55", "4"},
    {"K2", "K 2", "56", "4"},
    {"K3DegreesToMinutesSeconds", "K 3", "30", "10.5"},
    {"K4Absolute", "K 4", "31", "-2.5"},
    {"K5Sign", "K 5", "32", "-7"},
    {"K6DegreesToMinutes", "K 6", "33", "10.5"},
    {"K7IntegerPart", "K 7", "34", "-3.75"},
    {"K8FractionPart", "K 8", "35", "-3.75"},
    {"K9Maximum", "K 9", "36", "5", "7"},
    {"KPointOr", "K .", "37", "5", "2.5"},
    {"KChsAnd", "K CHS", "38", "6", "3"},
    {"KEeXor", "K EE", "39", "6", "3"},
    {"KClxNot", "K CLX", "3A", "0"},
    {"KEnterRandom", "K ENTER K ENTER", "3B 3B"},
    {"KPlusMinutesToDegrees", "K +", "26", "10.3"},
    {"KSwapSecondsToDegrees", "K XY", "2A", "10.3030"},
    // The register families: direct, Ra-Re, the widened form.
    {"StoreR7", "STO 7", "47", "3"},
    {"StoreRaToRe", "1 STO . 2 STO CHS 3 STO EE 4 STO CLX 5 STO ENTER", "01 4A 02 4B 03 4C 04 4D 05 4E"},
    {"RecallR3AndRe", "RCL 3 RCL ENTER +", "63 6E 10", "", "", "0 0 0 1.5 0 0 0 0 0 0 0 0 0 0 2.25"},
    {"StoreWidened", "STO F 1 5 ENTER", "4F 15", "9"},
    {"RecallWidened", "RCL F 1 6 ENTER", "6F 16", "", "", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 6.5"},
    // The indirect families.
    {"IndirectStore", "K STO 7", "B7", "4", "", "0 0 0 0 0 0 0 20"},
    {"IndirectStoreCountsDown", "K STO 0", "B0", "4", "", "5"},
    {"IndirectRecallCountsUp", "K RCL 4", "D4", "", "", "0 0 0 0 5 0 1.5"},
    {"IndirectXNotZero", "K R/S 7", "77", "0", "", "0 0 0 0 0 0 0 40"},
    {"IndirectGoto", "K GTO 7", "87", "1", "", "0 0 0 0 0 0 0 40"},
    {"IndirectXNotBelowZero", "K RTN 7", "97", "-1", "", "0 0 0 0 0 0 0 40"},
    {"IndirectCall", "K GSB 7", "A7", "1", "", "0 0 0 0 0 0 0 40"},
    {"IndirectXBelowZero", "K SST 3", "C3", "2", "", "0 0 0 41"},
    {"IndirectXIsZero", "K BST 7", "E7", "2", "", "0 0 0 0 0 0 0 40"},
    {"IndirectStoreWidened", "K STO F 2 0 ENTER", "BF 20", "3", "8", "17"},
    {"IndirectRecallWidened", "K RCL F 2 0 ENTER", "DF 20", "3", "8", "17"},
    // The prefix cancel and keys that mean nothing on their layer.
    {"PrefixCancel", "F CLX 5", "05"},
    {"FAfterF", "F F 7", "1C", "0.5"},
    {"KAfterK", "K K 4", "31", "-6"},
    {"KeyWaitsForItsRegister", "STO + 8", "48", "3"},
    // The hexadecimal entry of codes without a key.
    {"HexRound", "K F 3 F", "3F", "2.5"},
    {"HexBx2", "7 + K F 1 F", "07 10 1F", "2"},
    {"HexYToX", "K F 3 ENTER", "3E", "3", "7"},
    {"HexNumber", "1 ENTER 3 / K F 2 F", "01 0E 03 13 2F"},
    {"HexCheck", "K F F 0", "F0", "1E300"},
    {"HexStoreWithOperand", "K F 4 F 2 1 ENTER", "4F 21", "6"},
    // Sequences that end in an error.
    {"DivisionByZero", "1 0 ENTER 0 /", "01 00 0E 00 13"},
    {"PointInExponent", "1 EE 2 .", "01 0C 02 0A"},
    {"SquareRootOfNegative", "4 CHS F -", "04 0B 21"},
    {"KMinusAlwaysFails", "K -", "27", "3"},
    {"KTimesAlwaysFails", "K *", "28", "3"},
    {"KDivideAlwaysFails", "K /", "29", "3"},
    {"OverflowOfSquare", "EE 2 0 0 F *", "0C 02 00 00 22"},
    {"ArcsinOutOfRange", "2 F 4", "02 19"},
};

// The index of a word of kKeyWords, kKeyWords.size() for none.
inline std::size_t key_index_of(const std::string& word) {
  std::size_t i = 0;
  while (i < kKeyWords.size() && word != kKeyWords[i]) ++i;
  return i;
}

}  // namespace mk61x::testing
