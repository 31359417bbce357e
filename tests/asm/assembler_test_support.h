#pragma once
// Running the assembler in tests: whole requests at once, and the programs whose operands
// and labels the walk resolves, which the paced walk must give alike.
#include <string>
#include <vector>

#include "asm/assembler.h"
#include "base/list_object.h"
#include "test_support.h"

namespace mk61x::testing {

struct Assembled {
  std::vector<std::string> program;
  std::vector<std::string> prepared;  // as the walk left them
  int finished = 0;
};

inline Assembled assemble_at_once(std::vector<std::string> lines) {
  StringList prepared(std::move(lines));
  StringList program;
  assemble_now(prepared, program);
  return {program.items(), prepared.items(), 1};
}

struct ProgramCase {
  const char* name;
  std::vector<const char*> lines;     // UTF-8 prepared lines
  std::vector<const char*> codes;     // the program list
  std::vector<const char*> prepared;  // the prepared lines after the walk
};

inline void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

inline std::vector<ProgramCase> operand_cases() {
  return {
      {"NumberWithoutMatchingLabelIsAStep", {"00: БП", "01: 12"}, {"51", "12"}, {"00: БП", "01: 12"}},
      {"LabelBeforeItsJump",
       {"Cx", "Cx", "Cx", "loop: x-П0", "БП", "loop"},
       {"0D", "0D", "0D", "40", "51", "03"},
       {"Cx", "Cx", "Cx", "loop: x-П0", "БП", "3"}},
      {"LabelAfterItsJump", {"БП", "end", "Cx", "end: С/П"}, {"51", "03", "0D", "50"}, {"БП", "3", "Cx", "end: С/П"}},
      {"NumberMatchesANumericLabel",
       {"БП", "12", "Cx", "12: С/П"},
       {"51", "03", "0D", "50"},
       {"БП", "3", "Cx", "12: С/П"}},
      {"NumbersCompareAsNumbers",
       {"БП", "5", "Cx", "Cx", "Cx", "Cx", "Cx", "05: С/П"},
       {"51", "07", "0D", "0D", "0D", "0D", "0D", "50"},
       {"БП", "7", "Cx", "Cx", "Cx", "Cx", "Cx", "05: С/П"}},
      {"NumberWithoutAnyLabelIsKept", {"БП", "20", "Cx"}, {"51", "20", "0D"}, {"БП", "20", "Cx"}},
      {"ZeroMatchesEveryLabelThatReadsAsZero",
       {"a: Cx", "БП", "0", "b: Cx"},
       {"0D", "51", "03", "0D"},
       {"a: Cx", "БП", "3", "b: Cx"}},
      {"TheLaterOfTwoEqualLabelsWins",
       {"a: Cx", "a: Cx", "БП", "a"},
       {"0D", "0D", "51", "01"},
       {"a: Cx", "a: Cx", "БП", "1"}},
      {"LabelsIgnoreLetterCase",
       {"Loop: Cx", "БП", "LOOP", "  My Label : Cx", "ПП", "my label"},
       {"0D", "51", "00", "0D", "53", "03"},
       {"Loop: Cx", "БП", "0", "  My Label : Cx", "ПП", "3"}},
      {"UnknownLabelStaysAndIsReadLikeAnyLine",
       {"БП", "sin", "ПП", "nowhere"},
       {"51", "1C", "53", "00"},
       {"БП", "sin", "ПП", "nowhere"}},
      {"EveryAddressCodeTakesAJumpOperand",
       {"loop: Cx", "FL0",  "loop", "x#0",  "loop", "Fx>=0", "loop", "Fx<0", "loop", "Fx=0", "loop",
        "L1",       "loop", "L2",   "loop", "L3",   "loop",  "ПП",   "loop", "goto", "loop"},
       {"0D", "5D", "00", "57", "00", "59", "00", "5C", "00", "5E", "00",
        "5B", "00", "58", "00", "5A", "00", "53", "00", "51", "00"},
       {"loop: Cx", "FL0", "0",  "x#0", "0",  "Fx>=0", "0",  "Fx<0", "0",    "Fx=0", "0",
        "L1",       "0",   "L2", "0",   "L3", "0",     "ПП", "0",    "goto", "0"}},
      {"ACodeWrittenInHexadecimalTakesItsOperandToo",
       {"51", "loop", "loop: С/П"},
       {"51", "02", "50"},
       {"51", "2", "loop: С/П"}},
      {"AnOperandLineLosesItsOwnLabel", {"БП", "x: loop", "loop: С/П"}, {"51", "02", "50"}, {"БП", "2", "loop: С/П"}},
      {"RegisterOperandsAreNeverResolved",
       {"12: x-П", "12", "П-x", "100", "100: Cx"},
       {"4F", "12", "6F", "100", "0D"},
       {"12: x-П", "12", "П-x", "100", "100: Cx"}},
      {"RegistersWithTheirSymbolTakeNoOperand",
       {"x-Пa", "5", "ИПе", "3", "П->xd", "x-П", "7"},
       {"4A", "05", "6E", "03", "6D", "4F", "07"},
       {"x-Пa", "5", "ИПе", "3", "П->xd", "x-П", "7"}},
      {"AColonLineBetweenAJumpAndItsOperand",  // ":" resets the walk, not the pending operand
       {"a: Cx", "БП", ":", "a"},
       {"0D", "51", "13", "00"},
       {"a: Cx", "БП", ":", "0"}},
      {"AnEmptyOperandAfterItsLabelStays",
       {"БП", "7:", "С/П", "БП", "x:", "x: Cx"},
       {"51", "00", "50", "51", "00", "0D"},
       {"БП", "7:", "С/П", "БП", "x:", "x: Cx"}},
      {"AJumpAtTheEndHasNoOperand", {"Cx", "БП"}, {"0D", "51"}, {"Cx", "БП"}},
  };
}

// A prepared text longer than 12001 lines (number lines expand into several), with labels
// and jumps on both sides of line 12000: the far jump at line 1 goes to line 12004, the call
// at line 3 to line 12001 and the jump at line 12003 to line 12005.
inline std::vector<std::string> lines_past_twelve_thousand() {
  std::vector<std::string> lines = cp_lines({"БП", "far", "ПП", "12001"});
  lines.resize(12001, "Cx");
  lines.push_back("12001: Cx");  // line 12001
  lines.push_back(cp("БП"));
  lines.push_back("near");
  lines.push_back(cp("far: С/П"));  // line 12004
  lines.push_back("near: Cx");      // line 12005
  return lines;
}

}  // namespace mk61x::testing
