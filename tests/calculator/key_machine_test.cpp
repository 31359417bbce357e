// The keys pressed one at a time: in АВТ against the programs of the same codes (the table
// of key_sequences.h); the step counter's keys; the machine kept between keys and handed to
// the next run; the boxes a face types into; the display; programming key by key, against
// the same program stored from text; keys that make no sense where they are pressed.
#include "calculator/key_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/calculator_core.h"
#include "key_sequences.h"
#include "test_support.h"

namespace mk61x {
namespace {

using testing::cp;
using testing::items;
using testing::KeySequence;
using testing::kKeySequences;

std::vector<Key> keys_of(const std::string& words) {
  std::vector<Key> keys;
  for (const std::string& word : items(words)) {
    const std::size_t index = testing::key_index_of(word);
    EXPECT_LT(index, kKeyCount) << word;
    keys.push_back(static_cast<Key>(index));
  }
  return keys;
}

AngleUnit angle_of(const std::string& name) {
  return name == "deg" ? AngleUnit::Degrees : name == "grad" ? AngleUnit::Grads : AngleUnit::Radians;
}

struct NoExchange final : RunIo {};

// A calculator with its key machine, pressing keys as a face does: the boxes as the last key
// left them.
struct Keypad {
  explicit Keypad(RunRequest start = {}) : boxes(std::move(start)) {
    if (boxes.start.step.empty()) boxes.start.step = "0";
  }
  KeyResult press(const std::string& words) {
    for (const Key key : keys_of(words)) {
      last = machine.press_and_run(key, boxes, io);
      boxes.start = last.boxes;
    }
    return last;
  }
  Calculator calculator;
  KeyMachine machine{calculator};
  RunRequest boxes;
  NoExchange io;
  KeyResult last = machine.now(boxes);
};

RunRequest start_of(const KeySequence& s) {
  RunRequest request;
  request.start = {"0", s.x, s.y, "", "", ""};
  request.angle = angle_of(s.angle);
  return request;
}

class KeysAsProgram : public ::testing::TestWithParam<KeySequence> {};

TEST_P(KeysAsProgram, LeaveWhatTheProgramLeaves) {
  const KeySequence& s = GetParam();
  const std::vector<std::string> registers = items(s.registers);

  Keypad keypad(start_of(s));
  keypad.calculator.store_register_list(registers);
  const RunOutcome keys = keypad.press(s.keys).outcome;

  Calculator program;
  std::vector<std::string> codes = items(s.program);
  codes.emplace_back("50");
  program.store_program_list(codes);
  program.store_register_list(registers);
  NoExchange io;
  const RunOutcome run = program.run(start_of(s), io);

  EXPECT_EQ(keys.status, run.status);
  EXPECT_EQ(keys.error.has_value(), run.error.has_value());
  if (keys.error && run.error) {
    EXPECT_EQ(keys.error->cause_id, run.error->cause_id);
  }
  EXPECT_EQ(keys.x, run.x);
  EXPECT_EQ(keys.y, run.y);
  EXPECT_EQ(keys.z, run.z);
  EXPECT_EQ(keys.t, run.t);
  EXPECT_EQ(keys.bx, run.bx);
  EXPECT_EQ(keys.registers, run.registers);
}

INSTANTIATE_TEST_SUITE_P(Table, KeysAsProgram, ::testing::ValuesIn(kKeySequences),
                         [](const ::testing::TestParamInfo<KeySequence>& info) { return info.param.name; });

// A few of the table's results as numbers, so that the keys and the programs are not both
// wrong alike.
TEST(Keys, GiveTheCalculatorsResults) {
  EXPECT_EQ(Keypad().press("2 ENTER 3 +").outcome.x, 5);
  EXPECT_EQ(Keypad().press("1 2 . 5").outcome.x, 12.5);
  EXPECT_EQ(Keypad().press("1 . 5 EE 2").outcome.x, 150);
  EXPECT_EQ(Keypad().press("STO 7 RCL 7 +").outcome.registers.at(7), " 0.00000000000000E+0000");
  const KeyResult error = Keypad().press("1 ENTER 0 /");
  EXPECT_EQ(error.outcome.status, RunStatus::Error);
  ASSERT_TRUE(error.display.error);
  EXPECT_EQ(error.display.error->cause_id, "division_by_zero");
}

// ШГ→, ШГ←, В/О and БП move the step counter; ПП runs one code and С/П the program.
struct StepCase {
  const char* name;
  const char* keys;
  int step;
  double x;
};

class StepCounterKeys : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepCounterKeys, MoveAndRunFromTheStepCounter) {
  Keypad keypad;
  // 0: 5  1: +  2: С/П  3: 7  4: С/П
  keypad.calculator.store_program_list({"05", "10", "50", "07", "50"});
  const KeyResult result = keypad.press(GetParam().keys);
  EXPECT_EQ(result.outcome.step, GetParam().step);
  EXPECT_EQ(result.outcome.x, GetParam().x);
  EXPECT_EQ(result.outcome.status, RunStatus::Stop);
}

const StepCase kStepCases[] = {
    {"StepForward", "SST SST", 2, 0},
    {"StepBackStopsAtZero", "SST BST BST", 0, 0},
    {"GotoSetsTheCounter", "GTO 4 5", 45, 0},
    {"GotoWidened", "GTO F 1 1 9 9 9 ENTER", 11999, 0},
    {"ReturnSetsZero", "GTO 3 0 RTN", 0, 0},
    {"CallRunsOneCode", "GSB GSB", 2, 5},
    {"RunFromTheCounter", "2 ENTER R/S", 3, 7},
    {"RunContinuesTheEntry", "2 R/S", 3, 25},
    {"RunAgainGoesOn", "3 GTO 0 0 R/S R/S", 5, 7},
    {"CodesLeaveTheCounter", "GTO 0 3 1 +", 3, 1},
    {"ConditionalJumpSetsTheCounter", "GTO 0 3 F R/S 4 4", 44, 0},
    {"ConditionHoldsLeavesTheCounter", "GTO 0 3 F BST 4 4", 3, 0},
    {"IndirectJump", "4 2 STO 7 K GTO 7", 42, 42},
};

INSTANTIATE_TEST_SUITE_P(Table, StepCounterKeys, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// The machine goes on between keys and into a run from the boxes as the keys left them: the
// entry, the return stack, the extended digits.
TEST(KeyMachine, RunsGoOnWithTheKeysMachine) {
  Keypad keypad;
  keypad.calculator.store_program_list({"02", "50"});
  keypad.press("1");
  NoExchange io;
  RunRequest request;
  request.start = keypad.boxes.start;  // С/П in the window: the boxes as the keys left them
  EXPECT_EQ(keypad.calculator.run(request, io).x, 12);

  // A subroutine called by its key returns where the key was pressed.
  Keypad call;
  call.calculator.store_program_list({"50", "50", "50", "50", "50", "07", "52"});
  const KeyResult returned = call.press("5 STO 8 GTO 2 0 K GSB 8 R/S");
  EXPECT_EQ(returned.outcome.x, 7);
  EXPECT_EQ(returned.outcome.step, 22);  // past the С/П at 21, where В/О came back to

  // КСЧ goes on from the last value, by keys and by the program alike.
  Keypad random;
  random.calculator.store_program_list({"3B", "50"});
  const double first = random.press("K ENTER").outcome.x;
  EXPECT_NE(random.press("R/S").outcome.x, first);
}

TEST(KeyMachine, TakesWhatWasTypedIntoTheBoxes) {
  Keypad keypad;
  keypad.press("2 ENTER 3");
  keypad.boxes.start.x = "10";  // typed over the 3
  EXPECT_EQ(keypad.press("+").outcome.x, 12);
  keypad.boxes.start.step = "7";
  EXPECT_EQ(keypad.press("SST").outcome.step, 8);
  // A key that runs nothing takes a typed value too, and leaves it in its box.
  keypad.boxes.start.y = "4";
  const KeyResult moved = keypad.press("BST");
  EXPECT_EQ(moved.boxes.y, "4");
  EXPECT_EQ(keypad.press("*").outcome.x, 48);
}

TEST(KeyMachine, KeysAfterAnErrorActOnTheMachineAsTheErrorLeftIt) {
  Keypad keypad;
  EXPECT_EQ(keypad.press("4 ENTER 0 /").display.text, cp("ЕГГОГ"));
  const KeyResult next = keypad.press("CLX 5");
  EXPECT_EQ(next.outcome.status, RunStatus::Stop);
  EXPECT_FALSE(next.display.error);
  // The failed ÷ left 0 over 4 and closed the entry: Cx, then 5 lifts.
  EXPECT_EQ(next.outcome.x, 5);
  EXPECT_EQ(next.outcome.y, 0);
  EXPECT_EQ(next.outcome.z, 4);
}

struct DisplayCase {
  const char* name;
  const char* keys;
  const char* text;
  bool f = false, k = false;
};

class KeyDisplayShows : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(KeyDisplayShows, WhatTheMachineHolds) {
  const KeyResult result = Keypad().press(GetParam().keys);
  EXPECT_EQ(result.display.text, cp(GetParam().text));
  EXPECT_EQ(result.display.f, GetParam().f);
  EXPECT_EQ(result.display.k, GetParam().k);
}

const DisplayCase kDisplayCases[] = {
    {"Nothing", "", "0"},
    {"DigitsAsTyped", "1 2 .", "12."},
    {"LeadingPoint", ". 5", "0.5"},
    {"NegativeEntry", "5 CHS", "-5"},
    {"Exponent", "1 . 5 EE 2", "1.5 02"},
    {"NegativeExponent", "1 EE 2 CHS", "1. -02"},
    {"Result", "2 ENTER 3 +", "5"},
    {"Fraction", "1 ENTER 3 /", "0.333333333333333"},
    {"Small", "1 EE 9 CHS", "1. -09"},
    {"Large", "EE 2 0 ENTER", "1. 20"},
    {"FWaits", "F", "0", true},
    {"KWaits", "K", "0", false, true},
    {"RegisterWaited", "STO", "4_"},
    {"IndirectRegisterWaited", "K STO", "B_"},
    {"AddressTyped", "GTO 4", "51 4_"},
    {"WidenedOperandTyped", "STO F 1 5", "4F 15_"},
    {"HexTyped", "K F 5", "5_"},
    {"Error", "K -", "ЕГГОГ"},
    {"ProgrammingShowsCodes", "F EE 2 ENTER 3", "03 0E 02  00003"},
    {"ProgrammingShowsOperands", "F EE GTO 4 5", "45 51     00002"},
    {"ProgrammingShowsTheWaitedOperand", "F EE STO F 1", "4F 1_  00000"},
};

INSTANTIATE_TEST_SUITE_P(Table, KeyDisplayShows, ::testing::ValuesIn(kDisplayCases),
                         [](const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

// A program keyed in ПРГ lists and runs as the same program stored from text, and ШГ→ and
// ШГ← walk it showing the codes the listing shows.
TEST(Programming, KeyedProgramIsTheStoredProgram) {
  Keypad keypad;
  // R0 squared by a subroutine, into R20 by the widened store; a jump nothing reaches.
  const KeyResult keyed = keypad.press("F EE RCL 0 GSB 0 8 STO F 2 0 ENTER R/S GTO 0 0 F * F R/S 1 1 RTN F CHS");
  EXPECT_EQ(keyed.display.mode, KeyMode::Automatic);
  EXPECT_EQ(keyed.outcome.step, 12);

  Calculator text;
  text.store_program_text(
      {cp("ИП0"), cp("ПП"), "08", cp("x-П"), "20", cp("С/П"), cp("БП"), "00", "Fx^2", "Fx#0", "11", cp("В/О")});
  EXPECT_EQ(keypad.calculator.program_list(), text.program_list());
  const ListingColumns columns{.numbers = true, .mnemonics = true, .codes = true};
  EXPECT_EQ(keypad.calculator.listing(columns).lines, text.listing(columns).lines);

  NoExchange io;
  RunRequest start;
  start.start = {"0", "", "", "", "", ""};
  keypad.calculator.store_register_list({"3"});
  text.store_register_list({"3"});
  const RunOutcome from_keys = keypad.calculator.run(start, io);
  const RunOutcome from_text = text.run(start, io);
  EXPECT_EQ(from_keys.x, 9);
  EXPECT_EQ(from_keys.x, from_text.x);
  EXPECT_EQ(from_keys.step, from_text.step);
  EXPECT_EQ(from_keys.registers, from_text.registers);

  // Walked back from the end in ПРГ, the display shows the three steps before the counter,
  // as the listing's code column holds them.
  const std::vector<std::string> listed = text.program_list();
  keypad.press("F EE");
  for (int step = static_cast<int>(listed.size()); step >= 4; --step) {
    const KeyResult walked = keypad.press("BST");
    const auto at = static_cast<std::size_t>(step - 1);
    std::string counter = std::to_string(step - 1);
    counter.insert(0, 5 - counter.size(), '0');
    auto field = [](const std::string& item) { return item.size() < 2 ? " " + item : item; };
    EXPECT_EQ(walked.display.text,
              field(listed[at - 1]) + " " + field(listed[at - 2]) + " " + field(listed[at - 3]) + "  " + counter);
  }
}

// ПРГ over a stored program changes one step; a code that would pass step 11999 is not
// written, and nothing else changes.
TEST(Programming, WritesOnlyWhatFits) {
  Keypad keypad;
  keypad.calculator.store_program_list({"01", "02", "03"});
  keypad.press("F EE SST 7");
  EXPECT_EQ(keypad.calculator.program_list(), (std::vector<std::string>{"01", "07", "03"}));

  keypad.boxes.start.step = "11999";
  const KeyResult goto_at_end = keypad.press("GTO 4 5");
  EXPECT_FALSE(goto_at_end.program_changed);
  EXPECT_EQ(goto_at_end.outcome.step, 11999);
  EXPECT_EQ(keypad.calculator.program_list().size(), 3u);
  const KeyResult last_step = keypad.press("4");
  EXPECT_TRUE(last_step.program_changed);
  EXPECT_EQ(keypad.calculator.program_list().size(), 12000u);
  EXPECT_EQ(keypad.calculator.program_list()[3], "50");
  EXPECT_EQ(keypad.calculator.program_list()[11999], "04");
  EXPECT_EQ(keypad.press("5 SST").outcome.step, 12000);
  EXPECT_EQ(keypad.calculator.program_list().size(), 12000u);
}

// A code keyed in АВТ at the last steps runs there as it would in a program.
TEST(KeyMachine, CodesRunAtTheLastSteps) {
  Keypad keypad;
  keypad.boxes.start.step = "12000";
  const KeyResult stored = keypad.press("7 STO F 2 0 ENTER");
  EXPECT_EQ(stored.outcome.step, 12000);
  EXPECT_EQ(stored.outcome.registers.at(20), " 7.00000000000000E+0000");
  // A call from the end of memory fails, as in a program.
  EXPECT_EQ(keypad.press("K GSB 1").outcome.status, RunStatus::Error);
}

}  // namespace
}  // namespace mk61x
