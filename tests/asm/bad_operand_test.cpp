// Operands a user may write after a jump or a register code that no step or register
// stands for: five digits and more, a sign, a hexadecimal prefix. The assembler reads them
// like any other line, and the engine then reads its code text as a decimal operand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler_test_support.h"
#include "engine/hiOrv61.h"
#include "test_support.h"

namespace mk61x {
namespace {
using testing::assemble_at_once;
using testing::cp;

struct Case {
  const char* what;
  std::vector<const char*> lines;  // UTF-8 prepared lines
  std::vector<const char*> codes;  // the program list
  std::uint16_t operand_cell;      // what the engine loads for the operand, the last step
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class BadOperand : public ::testing::TestWithParam<Case> {};

TEST_P(BadOperand, AssemblesAndLoadsAsTheRulesSay) {
  const std::vector<std::string> program = assemble_at_once(testing::cp_lines(GetParam().lines)).program;
  EXPECT_EQ(program, std::vector<std::string>(GetParam().codes.begin(), GetParam().codes.end()));

  struct NoExchange final : MachineIo {
    double input() override { return 0; }
    void output(double) override {}
  } io;
  std::vector<std::string> registers;
  THIOrv61 engine;
  engine.limits.step_budget = 0;  // load only
  engine.run({}, program, registers, io);
  EXPECT_EQ(engine.machine().program[program.size() - 1], GetParam().operand_cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOperand,
    ::testing::Values(
        // The hexadecimal fallback keeps the digits, and the engine reads them as decimal:
        // steps past 12000 go to step 12000 when the program runs, registers past 1200 to R1200.
        Case{"FiveDigitJump", {"БП", "12345"}, {"51", "12345"}, 12345},
        Case{"FiveDigitJumpModulo65536", {"БП", "99999"}, {"51", "99999"}, 99999 % 65536},
        Case{"NineDigitsKeepTheirLastEight", {"БП", "123456789"}, {"51", "23456789"}, 23456789 % 65536},
        Case{"FiveDigitRegister", {"x-П", "12345"}, {"4F", "12345"}, 12345},
        // A sign is an operation: "-" subtracts (11), "+" adds (10).
        Case{"NegativeJump", {"БП", "-5"}, {"51", "11"}, 11}, Case{"PositiveSignJump", {"БП", "+5"}, {"51", "10"}, 10},
        Case{"NegativeRegister", {"x-П", "-3"}, {"4F", "11"}, 11},
        Case{"NegativeLabelNameResolves", {"-5: Cx", "БП", "-5"}, {"0D", "51", "00"}, 0},
        // No hexadecimal prefix reaches the engine: "$" is no digit and "x" multiplies (12).
        Case{"DollarPrefix", {"БП", "$10"}, {"51", "00"}, 0},
        Case{"DollarWithNonHexDigits", {"БП", "$1G"}, {"51", "00"}, 0},
        Case{"TrailingNonHexDigit", {"БП", "1G"}, {"51", "01"}, 1},
        Case{"ZeroXPrefix", {"БП", "0x10"}, {"51", "12"}, 12},
        // A register letter written as an operand is looked up; its code is no decimal number,
        // which the engine loads as 84.
        Case{"RegisterLetterAsOperand", {"x-П", "e"}, {"4F", "0E"}, 84}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace mk61x
