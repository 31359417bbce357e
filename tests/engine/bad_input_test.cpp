// What the engine makes of values no user means to type but some file or box will hold:
// operands out of range or in a broken base, register items beyond the extended range or
// thousands of digits long, and start values that are not numbers, infinite, negative
// zero or just past the overflow limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/item_reading.h"
#include "engine/register_text.h"
#include "engine_harness.h"

namespace mk61x {
namespace {
using testing::EngineHarness;

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kDenormMin = std::numeric_limits<long double>::denorm_min();

// The same value, with -0 told apart from +0; NaN is the same as NaN.
::testing::AssertionResult Same(long double expected, long double actual) {
  if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
  if (expected == actual && std::signbit(expected) == std::signbit(actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << register_text(expected) << ", got " << register_text(actual);
}

TEST(BadOperands, LoadAsTheOperandRuleReadsThem) {
  // clang-format off
  struct Case { const char* operand; std::uint16_t cell; };
  const Case cases[] = {
      {"00012", 12},          {"12345", 12345},       {"-0", 0},
      {"$0010", 0x10},        {"-$10", 0xFFF0},       {"-X1", 0xFFFF},
      {"$FFFFFFFF", 0xFFFF},  {"2147483647", 0xFFFF}, {"-2147483648", 0},
      // Unreadable: KНОП's value, 84.
      {"$1G", 0x54}, {"$", 0x54}, {"X", 0x54}, {"0X", 0x54}, {"0x1g", 0x54}, {"$ 10", 0x54}, {"$-1", 0x54},
      {"$100000000", 0x54}, {"2147483648", 0x54}, {"-2147483649", 0x54}, {"--1", 0x54}, {"+-1", 0x54},
      {"1 2", 0x54}, {"1e2", 0x54}, {"1.5", 0x54},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(read_program_operand(c.operand), c.cell) << c.operand;
  // A code item gets no prefix of its own: the reader puts "$" in front itself.
  for (const char* code : {"$50", "0x50", "x50", "-1", "+50"}) EXPECT_EQ(read_program_code(code), 0x54) << code;
}

TEST(BadOperands, RunWithinTheMachine) {
  struct Case {
    const char* what;
    std::string program;
    double x;
    int step;                   // the stored step after the run
    unsigned reg = 0;           // a register to check, by default R0...
    long double reg_value = 3;  // ...which starts as 3
  };
  const Case cases[] = {
      {"a jump past the program goes to step 12000", "51 12345", 0, 12001},
      {"a negative jump operand is beyond the program", "51 -1", 0, 12001},
      {"a loop operand past the program", "5D -1", 0, 12001, 0, 2},
      {"an unreadable jump operand jumps to step 84", "57 $1G", 0, 85},
      {"a negative register operand stores into the spare register", "4F -1 50", 5, 3, 1200, 5},
      {"a five-digit register operand does too", "4F 12345 50", 7, 3, 1200, 7},
  };
  for (const auto& c : cases) {
    EngineHarness h;
    h.run(c.program, {.x = c.x, .registers = {"3"}});
    EXPECT_EQ(h.engine.step(), c.step) << c.what;
    EXPECT_EQ(h.m().reg[c.reg], c.reg_value) << c.what;
  }
  // ПП -1 still stores its return step: the call goes to step 12000 and stops there.
  EngineHarness h;
  EXPECT_EQ(h.run("53 -1").end, RunEnd::Stop);
  EXPECT_EQ(h.m().return_pointer, 1);
  EXPECT_EQ(h.m().returns[0], 2);
}

TEST(BadRegisterItems, ReadToTheNearestExtendedValue) {
  const std::string zeros4932(4932, '0');
  // clang-format off
  struct Case { std::string item; long double value; };
  const Case cases[] = {
      {"1" + zeros4932, 1e4932L},
      {"1" + zeros4932 + "0", kInf},
      {"-1" + zeros4932 + "0", -kInf},
      {"1" + std::string(5000, '0') + "e-5000", 1},
      // Past 12000 digits the rest only rounds: 20000 ones are 10/9.
      {std::string(20000, '1') + "e-19999", 10.0L / 9},
      {"1e99999999999999999999", kInf},
      {"-1e-99999999999999999999", -0.0L},
      {"1e300", 1e300L},
      {"1e301", 1e301L},
      {"-0", -0.0L},
      {"-0.0e5", -0.0L},
      // Half the smallest denormal rounds to zero; a little more to the denormal.
      {"1.8e-4951", 0},
      {"1.9e-4951", kDenormMin},
      {"-1.9e-4951", -kDenormMin},
      {" 3.64519953188247E-4951", kDenormMin},
      // The write-back's texts for values without digits read back as those values; other
      // spellings are no numbers at all.
      {"+Inf", kInf}, {"-Inf", -kInf}, {"Nan", std::numeric_limits<long double>::quiet_NaN()},
      {"NaN", 0}, {"nan", 0}, {"inf", 0}, {" +Inf", 0}, {"Infinity", 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_TRUE(Same(c.value, read_register_item(c.item))) << c.item.substr(0, 30);
}

// An infinite register written back as "+Inf" is read as infinity by the next run, not
// lost as 0.
TEST(BadRegisterItems, AnInfiniteRegisterReadsBackAsWritten) {
  EngineHarness h;
  h.run("50", {.registers = {"1e5000", "-1e5000", "5"}});
  EXPECT_EQ(h.registers[0], "+Inf");
  EXPECT_EQ(h.registers[1], "-Inf");
  const std::vector<std::string> written = h.registers;
  h.run("50", {.registers = written});
  EXPECT_EQ(h.registers, written);
}

TEST(BadRegisterItems, RecalledValuesMeetTheOverflowCheck) {
  // clang-format off
  struct Case { const char* item; RunEnd end; long double x; };
  const Case cases[] = {
      {" 1.00000000000000E+0300", RunEnd::Stop, 1e300L},
      {"1.00000000000001E300", RunEnd::Error, kLimit},
      {"1e5000", RunEnd::Error, kLimit},
      {"-1e5000", RunEnd::Error, -kLimit},
      {"1.9e-4951", RunEnd::Stop, kDenormMin},
      {"-0", RunEnd::Stop, -0.0L},
  };
  // clang-format on
  for (const auto& c : cases) {
    EngineHarness h;
    EXPECT_EQ(h.run("60 50", {.registers = {c.item}}).end, c.end) << c.item;
    EXPECT_TRUE(Same(c.x, h.m().x)) << c.item;
  }
  // A denormal in X is still a number the caller sees as a double: 0.
  EngineHarness h;
  h.run("60 50", {.registers = {"1.9e-4951"}});
  EXPECT_EQ(h.engine.x(), 0.0);
}

TEST(BadRegisterItems, AddressRegistersRoundToNearestEven) {
  // KП-x7 reads the register R7 names and leaves the address in R7; R0 to R4 are marked.
  // clang-format off
  struct Case { const char* r7; long double x; long double r7_after; };
  const Case cases[] = {
      {"2.5", 22, 2}, {"3.5", 44, 4}, {"-0.5", 100, 0}, {"-0", 100, 0}, {"1.9e-4951", 100, 0},
      {"-0.6", 0, 1200}, {"1199.5", 0, 1200}, {"1200.5", 0, 1200}, {"1201", 0, 1200},
  };
  // clang-format on
  for (const auto& c : cases) {
    EngineHarness h;
    h.run("D7 50", {.registers = {"100", "11", "22", "33", "44", "0", "0", c.r7}});
    EXPECT_EQ(h.m().x, c.x) << c.r7;
    EXPECT_TRUE(Same(c.r7_after, h.m().reg[7])) << c.r7;
  }
}

TEST(BadStartValues, MeetTheOverflowCheckAtTheFirstCode) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kDoubleInf = std::numeric_limits<double>::infinity();
  constexpr double kDoubleDenorm = std::numeric_limits<double>::denorm_min();
  struct Case {
    const char* what;
    double x, y;
    std::string program;
    RunEnd end;
    long double x_after;
    int step;
  };
  // A box's text reaches the machine as the text-to-number rule reads it.
  const Case cases[] = {
      {"X text beyond the double range", text_to_number("1e999"), 0, "54 50", RunEnd::Error, kLimit, 1},
      {"X text below it", text_to_number("-1e999"), 0, "54 50", RunEnd::Error, -kLimit, 1},
      {"X text Nan reads as 0", text_to_number("Nan"), 0, "54 50", RunEnd::Stop, 0, 2},
      {"X text -0", text_to_number("-0"), 0, "54 50", RunEnd::Stop, -0.0L, 2},
      {"X -0", -0.0, 0, "54 50", RunEnd::Stop, -0.0L, 2},
      {"X -1E300 passes", -1e300, 0, "54 50", RunEnd::Stop, -kLimit, 2},
      {"X one step past 1E300", std::nextafter(1e300, kDoubleInf), 0, "54 50", RunEnd::Error, kLimit, 1},
      {"a denormal squared stays a number in extended", kDoubleDenorm, 0, "22 50", RunEnd::Stop,
       static_cast<long double>(kDoubleDenorm) * kDoubleDenorm, 2},
      {"the reciprocal of a denormal is past the limit", kDoubleDenorm, 0, "23 50", RunEnd::Error, kLimit, 1},
      {"Y NaN is not checked while it stays in Y", 1.0, kNan, "54 50", RunEnd::Stop, 1, 2},
      {"Y infinite fails once it reaches X", 1.0, kDoubleInf, "14 50", RunEnd::Error, kLimit, 1},
  };
  for (const auto& c : cases) {
    EngineHarness h;
    EXPECT_EQ(h.run(c.program, {.x = c.x, .y = c.y}).end, c.end) << c.what;
    EXPECT_TRUE(Same(c.x_after, h.m().x)) << c.what;
    EXPECT_EQ(h.engine.step(), c.step) << c.what;
  }
  EngineHarness h;
  h.run("54 50", {.y = kNan});
  EXPECT_TRUE(std::isnan(h.engine.y()));
}

}  // namespace
}  // namespace mk61x
