// The state file: a run halted anywhere, written out and read into another calculator, goes
// on exactly as the run that was never halted (80-bit values, the return stack, digit entry,
// the random generator); the program's text, the registers and a face's sections come back
// as they were; a file that is no state file of this version, or holds an impossible value,
// is refused with the field it fails on, and nothing changes.
#include "calculator/state_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "test_support.h"

namespace mk61x {
namespace {

using Json = nlohmann::ordered_json;
using testing::cp;

// A subroutine that makes an extended value (R1 / 3), digit entry that a halt may cut in
// two, and the random generator drawn before and after the call.
const std::vector<const char*> kProgram = {
    "1", "2", "x-П0", "КСЧ", "x-П1", "ПП", "sub", "КСЧ", "+", "С/П", "sub: ИП1", "3", "/", "x-П2", "В/О",
};

std::vector<std::string> program_lines() { return testing::cp_lines({std::begin(kProgram), std::end(kProgram)}); }

// Runs with every box empty: each value is the one the calculator carries.
RunOutcome run(Calculator& calculator, std::uint64_t budget = UINT64_MAX) {
  // A default request has empty boxes and no datum, so no start value is taken. The default
  // budget, the largest 64-bit count, leaves the program's own С/П to end the run. A smaller one
  // halts it after that many codes with status Interrupted.
  RunRequest request;
  request.step_budget = budget;
  RunIo io;
  return calculator.run(request, io);
}

// Gives the ten bytes that hold an 80-bit value, as a string that can be compared. The rest of a
// long double is padding with no defined content, so comparing the whole object could fail for
// equal values. The explicit length keeps zero bytes inside the string. Unlike ==, this tells 0
// from -0 and finds a NaN equal to itself.
std::string bits(long double value) {
  unsigned char bytes[sizeof value] = {};
  std::memcpy(bytes, &value, 10);
  return std::string(reinterpret_cast<const char*>(bytes), 10);
}

// Compares two finished runs, first by what a face sees and then by the machine itself. The
// register texts are rounded to fewer digits than the machine holds, so a value that lost its last
// bits on the way through the file would still pass there; the comparison by bits catches it.
void expect_same_end(const Calculator& c, const RunOutcome& a, const Calculator& reference, const RunOutcome& b) {
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.step, b.step);
  EXPECT_EQ(a.registers, b.registers);
  const Machine& m = c.core().engine.machine();
  const Machine& r = reference.core().engine.machine();
  EXPECT_EQ(bits(m.x), bits(r.x));
  EXPECT_EQ(bits(m.y), bits(r.y));
  EXPECT_EQ(bits(m.bx), bits(r.bx));
  // R2 holds R1 / 3 from the subroutine, a quotient that needs the full 80-bit precision.
  EXPECT_EQ(bits(m.reg[2]), bits(r.reg[2]));
  EXPECT_EQ(m.random_state, r.random_state);
}

TEST(StateFile, ARunHaltedAnywhereGoesOnExactlyInAnotherCalculator) {
  Calculator whole;
  whole.store_program_text(program_lines());
  const RunOutcome uninterrupted = run(whole);
  ASSERT_EQ(uninterrupted.status, RunStatus::Stop);

  // The last code is the С/П that ends the run, so the loop stops one short of it: a budget of the
  // full count would leave nothing to continue, and the status would not be Interrupted.
  for (std::uint64_t halt_after = 1; halt_after < uninterrupted.steps_executed; ++halt_after) {
    SCOPED_TRACE("halted after " + std::to_string(halt_after) + " codes");
    Calculator first;
    first.store_program_text(program_lines());
    ASSERT_EQ(run(first, halt_after).status, RunStatus::Interrupted);
    StateFile::Read read = StateFile::read(state_file_text(first));
    ASSERT_TRUE(read.file) << read.error;
    Calculator second;
    read.file->apply_to(second);
    const RunOutcome continued = run(second);
    expect_same_end(second, continued, whole, uninterrupted);
    // No code is lost or run twice at the seam. With 14 codes in the whole run, a halt after 8
    // must leave exactly 6.
    EXPECT_EQ(continued.steps_executed + halt_after, uninterrupted.steps_executed);
  }
}

// Here the file is written after a С/П and not after a halt by budget. Both calculators then run a
// second time, so a value the file failed to carry would show up as a different end.
TEST(StateFile, ARunAfterAStopKeepsTheCarriedValuesAndTheRandomGenerator) {
  Calculator whole;
  whole.store_program_text(program_lines());
  run(whole);
  const RunOutcome second_run = run(whole);  // from step 10, the stack as the first run left it

  Calculator first;
  first.store_program_text(program_lines());
  run(first);
  StateFile::Read read = StateFile::read(state_file_text(first));
  ASSERT_TRUE(read.file) << read.error;
  Calculator restored;
  read.file->apply_to(restored);
  const RunOutcome continued = run(restored);
  EXPECT_EQ(continued.x, second_run.x);
  EXPECT_EQ(continued.step, second_run.step);
  EXPECT_EQ(restored.core().engine.random_state(), whole.core().engine.random_state());
}

TEST(StateFile, TheListsTheTextTheOutputAndTheFaceSectionsComeBack) {
  Calculator c;
  c.store_program_text({cp("; сумма"), "1", "out", cp("С/П"), ""});
  c.store_registers({"0:  1.5", cp("a:  №"), ""});
  run(c);
  // The section named "machine" bears the name of a section the file itself uses, so it must not
  // come back as a face's section. The window's section returns as compact JSON, without the
  // spaces it was given with.
  const std::string text = state_file_text(c, {{"window", R"({"x": [1, "два"]})"}, {"machine", "{}"}});
  StateFile::Read read = StateFile::read(text);
  ASSERT_TRUE(read.file) << read.error;
  EXPECT_EQ(read.file->face_sections(), (StateSections{{"window", R"({"x":[1,"два"]})"}}));
  ASSERT_TRUE(read.file->program_text());
  EXPECT_EQ(*read.file->program_text(), (std::vector<std::string>{cp("; сумма"), "1", "out", cp("С/П"), ""}));

  Calculator restored;
  read.file->apply_to(restored);
  EXPECT_EQ(restored.program_list(), c.program_list());
  EXPECT_EQ(restored.register_list(), c.register_list());
  EXPECT_EQ(restored.register_count(), c.register_count());
  EXPECT_EQ(restored.last_output(), c.last_output());
  EXPECT_EQ(restored.core().step_lines, c.core().step_lines);  // the source line of each step
  // Writing the restored calculator out again must give the same text, which also covers what the
  // file holds beyond the fields compared above. The sections are handed in again because they are
  // an argument of state_file_text.
  EXPECT_EQ(state_file_text(restored, {{"window", R"({"x":[1,"два"]})"}}),
            state_file_text(c, {{"window", R"({"x":[1,"два"]})"}}));
}

TEST(StateFile, AProgramStoredAsAListHasNoText) {
  Calculator c;
  c.store_program_text({"1"});
  // Storing a list replaces the program and drops the text kept from the call before, so the file
  // has no source to give back.
  c.store_program_list({"01", "50"});
  StateFile::Read read = StateFile::read(state_file_text(c));
  ASSERT_TRUE(read.file) << read.error;
  EXPECT_FALSE(read.file->program_text());
}

TEST(StateFile, ASectionLeftOutIsAsAtAFirstStart) {
  Calculator c;
  c.store_program_list({"01", "50"});
  c.store_registers({"5"});
  // Only the two required fields are present. Applying such a file empties the program and
  // registers stored above; it does not leave them as they were.
  StateFile::Read read = StateFile::read(R"({"format": "mk61x state", "version": 1})");
  ASSERT_TRUE(read.file) << read.error;
  read.file->apply_to(c);
  EXPECT_TRUE(c.program_list().empty());
  EXPECT_TRUE(c.register_list().empty());
  EXPECT_EQ(read.file->angle(), AngleUnit::Radians);
  // An empty program stops on the С/П at step 0, which leaves the counter at 1.
  EXPECT_EQ(run(c).step, 1);
}

TEST(StateFile, AValueWithoutBitsIsReadFromItsText) {
  Calculator c;
  Json json = Json::parse(state_file_text(c));
  // Assigning a whole new object removes the "bits" that were written beside the text. The nested
  // braces make a JSON object with one key, not a list.
  json["machine"]["x"] = {{"text", "2.5"}};
  json["machine"]["angle"] = "deg";
  StateFile::Read read = StateFile::read(json.dump());
  ASSERT_TRUE(read.file) << read.error;
  read.file->apply_to(c);
  EXPECT_EQ(read.file->angle(), AngleUnit::Degrees);
  EXPECT_EQ(run(c).x, 2.5);
}

// A halted run's file, changed in one place.
struct Refusal {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits only.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*change)(Json&);
  const char* error;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class StateFileRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(StateFileRefuses, NamingTheField) {
  Calculator halted;
  halted.store_program_text(program_lines());
  // Eight codes end inside the subroutine, just after its digit 3: six up to the call, then ИП1
  // and 3. The file therefore has a "halted" part with a return stack and an open digit entry for
  // the cases to change.
  run(halted, 8);
  Json json = Json::parse(state_file_text(halted));
  GetParam().change(json);
  const StateFile::Read read = StateFile::read(json.dump());
  EXPECT_FALSE(read.file);
  EXPECT_EQ(read.error, GetParam().error);
}

// Each case spoils one place in a valid file, so the error must name that place. Numeric cases
// mostly sit one past a limit, such as 65536 for a step or 62 for the return pointer. In
// BitsNoValueHas the exponent 3fff is that of 1.0, but the leading mantissa bit is clear, which no
// normal 80-bit number has; 1.0 itself is 3fff8000000000000000.
INSTANTIATE_TEST_SUITE_P(
    Fields, StateFileRefuses,
    ::testing::Values(
        Refusal{"NewerVersion", [](Json& j) { j["version"] = 2; }, "version: 2 is newer than this mk61x reads (1)"},
        Refusal{"VersionZero", [](Json& j) { j["version"] = 0; }, "version: must be a whole number from 1 to 1"},
        Refusal{"OtherFormat", [](Json& j) { j["format"] = "other"; }, "format: must be \"mk61x state\""},
        Refusal{"NoFormat", [](Json& j) { j.erase("format"); }, "format: is missing"},
        Refusal{"NotAnObject", [](Json& j) { j = Json::array(); }, "the file: must be a JSON object"},
        Refusal{"StepPastTheCounter", [](Json& j) { j["machine"]["step"] = 65536; },
                "machine.step: must be a whole number from 0 to 65535"},
        Refusal{"UnknownAngle", [](Json& j) { j["machine"]["angle"] = "turns"; },
                "machine.angle: must be one of \"rad\", \"deg\", \"grad\""},
        Refusal{"ShortBits", [](Json& j) { j["machine"]["x"]["bits"] = "4000"; },
                "machine.x.bits: must be 20 hexadecimal digits"},
        Refusal{"BitsNoValueHas", [](Json& j) { j["machine"]["y"]["bits"] = "3fff0000000000000000"; },
                "machine.y.bits: is no value of the 80-bit format"},
        Refusal{"TextNoNumber",
                [](Json& j) {
                  // The object is replaced whole, so no bits remain and the text has to be read; a
                  // decimal comma is not accepted.
                  j["machine"]["z"] = {{"text", "1,5"}};
                },
                "machine.z.text: must be a number"},
        Refusal{"TooManyRegisters", [](Json& j) { j["machine"]["register_count"] = 1201; },
                "machine.register_count: must be a whole number from 0 to 1200"},
        Refusal{"ReturnPointerPastTheStack", [](Json& j) { j["machine"]["halted"]["return_pointer"] = 62; },
                "machine.halted.return_pointer: must be a whole number from 0 to 61"},
        Refusal{"ReturnPastTheMemory", [](Json& j) { j["machine"]["halted"]["return_stack"][3] = 12001; },
                "machine.halted.return_stack[3]: must be a whole number from 0 to 12000"},
        Refusal{"ShortReturnStack", [](Json& j) { j["machine"]["halted"]["return_stack"].erase(0); },
                "machine.halted.return_stack: must hold 61 elements"},
        Refusal{"EntryOfLetters", [](Json& j) { j["machine"]["halted"]["entry"]["text"] = "1a"; },
                "machine.halted.entry.text: must be at most 1000 digits and points"},
        Refusal{"CodeNoString", [](Json& j) { j["program"]["codes"][0] = 1; }, "program.codes[0]: must be a string"},
        Refusal{"RegistersNoList", [](Json& j) { j["registers"] = "1"; }, "registers: must be a list of strings"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StateFile, TextThatIsNoJsonIsRefusedWhereItBreaks) {
  const StateFile::Read read = StateFile::read("{\"format\": \"mk61x state\",");
  EXPECT_FALSE(read.file);
  // The text is 25 characters long, so the parser fails at column 26, just past its end. Searching
  // backwards from position 0 tests for a prefix only, which leaves the library's further wording
  // free.
  EXPECT_EQ(read.error.rfind("not JSON: parse error at line 1, column 26", 0), 0u) << read.error;
  // A number past a double's range is no JSON the reader takes either.
  const StateFile::Read huge = StateFile::read(R"({"format": "mk61x state", "version": 1e99999})");
  EXPECT_FALSE(huge.file);
  // The JSON library reports this as an out-of-range error and not as a parse error, so it reaches
  // the reader by another exception type and needs its own check.
  EXPECT_EQ(huge.error.rfind("not JSON: number overflow", 0), 0u) << huge.error;
}

}  // namespace
}  // namespace mk61x
