#include "text/mnemonic_table.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "base/resources.h"
#include "base/string_rules.h"
#include "engine/code_table.h"
#include "test_support.h"

namespace mk61x {
namespace {
using testing::cp;

// The mnemonic of every code, without its spaces (UTF-8; Cyrillic only in В П Б О З Н И К С Ч).
// clang-format off
constexpr std::array<const char*, 256> kMnemonics = {
    /* 0_ */ "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "/-/", "ВП", "Cx", "В|", "FBx",
    /* 1_ */ "+", "-", "x", ":", "<->", "F10^x", "Fe^x", "Flg", "Fln", "F\\sin", "F\\cos", "F\\tg",
             "Fsin", "Fcos", "Ftg", "Bx2",
    /* 2_ */ "Fpi", "FSQR", "Fx^2", "F1/x", "Fx^y", "F@", "Ko'>", "K-", "Kx", "K:", "Ko'\">", "?", "?",
             "?", "?", "Number",
    /* 3_ */ "Ko'\"<", "K|x|", "KЗН", "Ko'<", "K[x]", "K{x}", "Kmax", "KV", "K^", "K*", "KИНВ", "КСЧ",
             "Input", "Ko'>", "y->x", "Round",
    /* 4_ */ "x-П0", "x-П1", "x-П2", "x-П3", "x-П4", "x-П5", "x-П6", "x-П7", "x-П8", "x-П9", "x-Пa",
             "x-Пb", "x-Пc", "x-Пd", "x-Пe", "x-П",
    /* 5_ */ "C/П", "БП", "В/О", "ПП", "KНОП", "K1", "K2", "Fx#0", "FL2", "Fx>=0", "FL3", "FL1", "Fx<0",
             "FL0", "Fx=0", "Output",
    /* 6_ */ "П-x0", "П-x1", "П-x2", "П-x3", "П-x4", "П-x5", "П-x6", "П-x7", "П-x8", "П-x9", "П-xa",
             "П-xb", "П-xc", "П-xd", "П-xe", "П-x",
    /* 7_ */ "Kx#00", "Kx#01", "Kx#02", "Kx#03", "Kx#04", "Kx#05", "Kx#06", "Kx#07", "Kx#08", "Kx#09",
             "Kx#0a", "Kx#0b", "Kx#0c", "Kx#0d", "Kx#0e", "?",
    /* 8_ */ "KБП0", "KБП1", "KБП2", "KБП3", "KБП4", "KБП5", "KБП6", "KБП7", "KБП8", "KБП9", "KБПa",
             "KБПb", "KБПc", "KБПd", "KБПe", "?",
    /* 9_ */ "Kx>00", "Kx>01", "Kx>02", "Kx>03", "Kx>04", "Kx>05", "Kx>06", "Kx>07", "Kx>08", "Kx>09",
             "Kx>0a", "Kx>0b", "Kx>0c", "Kx>0d", "Kx>0e", "?",
    /* A_ */ "KПП0", "KПП1", "KПП2", "KПП3", "KПП4", "KПП5", "KПП6", "KПП7", "KПП8", "KПП9", "KППa",
             "KППb", "KППc", "KППd", "KППe", "?",
    /* B_ */ "Kx-П0", "Kx-П1", "Kx-П2", "Kx-П3", "Kx-П4", "Kx-П5", "Kx-П6", "Kx-П7", "Kx-П8", "Kx-П9",
             "Kx-Пa", "Kx-Пb", "Kx-Пc", "Kx-Пd", "Kx-Пe", "?",
    /* C_ */ "Kx<00", "Kx<01", "Kx<02", "Kx<03", "Kx<04", "Kx<05", "Kx<06", "Kx<07", "Kx<08", "Kx<09",
             "Kx<0a", "Kx<0b", "Kx<0c", "Kx<0d", "Kx<0e", "?",
    /* D_ */ "KП-x0", "KП-x1", "KП-x2", "KП-x3", "KП-x4", "KП-x5", "KП-x6", "KП-x7", "KП-x8", "KП-x9",
             "KП-xa", "KП-xb", "KП-xc", "KП-xd", "KП-xe", "?",
    /* E_ */ "Kx=00", "Kx=01", "Kx=02", "Kx=03", "Kx=04", "Kx=05", "Kx=06", "Kx=07", "Kx=08", "Kx=09",
             "Kx=0a", "Kx=0b", "Kx=0c", "Kx=0d", "Kx=0e", "?",
    /* F_ */ "Check", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
};
// clang-format on

// The entries that break the layout rule: spaces before and after the mnemonic.
// clang-format off
struct Irregular { int before; int after; };
const std::map<unsigned, Irregular> kIrregular = {
    {0x1E, {0, 3}}, {0x1F, {1, 3}}, {0x20, {1, 3}}, {0x2F, {0, 3}}, {0x32, {0, 3}}, {0x3B, {0, 3}},
    {0x3C, {0, 0}}, {0x3F, {0, 3}}, {0x4F, {1, 3}}, {0x6F, {1, 3}}, {0xBE, {0, 0}}, {0xF0, {0, 3}},
};
// clang-format on

// Layout rule: 6 characters, a one-character mnemonic after two spaces, two or three
// characters after one space, longer ones flush left.
std::string laid_out(unsigned code) {
  const std::string mnemonic = cp(kMnemonics[code]);
  if (const auto irregular = kIrregular.find(code); irregular != kIrregular.end())
    return std::string(irregular->second.before, ' ') + mnemonic + std::string(irregular->second.after, ' ');
  std::string entry = std::string(mnemonic.size() == 1 ? 2 : mnemonic.size() <= 3 ? 1 : 0, ' ') + mnemonic;
  if (entry.size() < 6) entry.resize(6, ' ');
  return entry;
}

TEST(MnemonicTable, BuiltInTableHoldsEveryEntryByteForByte) {
  const MnemonicTable table;
  ASSERT_EQ(table.size(), MnemonicTable::kEntries);
  for (unsigned code = 0; code < 256; ++code)
    EXPECT_EQ(table.entry(code), laid_out(code)) << std::hex << "code 0x" << code;
  EXPECT_EQ(table.entry(256), ":exit");
}

TEST(MnemonicTable, WellKnownEntries) {
  const MnemonicTable table;
  EXPECT_EQ(table.entry(0x51), cp(" БП   "));
  EXPECT_EQ(table.entry(0x3B), cp("КСЧ   "));
  EXPECT_EQ(table.entry(0x3C), "Input");
  EXPECT_EQ(table.entry(0x2F), "Number   ");
  EXPECT_EQ(table.entry(0x4F), cp(" x-П   "));
  EXPECT_EQ(table.entry(0xBE), cp("Kx-Пe"));
  EXPECT_EQ(table.entry(0x00), "  0   ");
}

TEST(MnemonicTable, AlphabetsOfTheLookAlikeLetters) {
  const MnemonicTable table;
  const std::string cyrillic_allowed = cp("ВПБОЗНИКСЧ");
  const char cyrillic_k = cp("К")[0];
  for (unsigned code = 0; code < 256; ++code) {
    for (const char c : table.entry(code)) {
      if (static_cast<unsigned char>(c) < 0x80) continue;
      EXPECT_NE(cyrillic_allowed.find(c), std::string::npos) << std::hex << "code 0x" << code;
      if (c == cyrillic_k) {
        EXPECT_EQ(code, 0x3Bu) << "only КСЧ starts with the Cyrillic К";
      }
    }
  }
  // Latin C, K and x where they look like Cyrillic letters.
  EXPECT_EQ(table.entry(0x0D), " Cx   ");
  EXPECT_EQ(table.entry(0x50).substr(0, 2), " C");
  EXPECT_EQ(table.entry(0x54).substr(0, 1), "K");
}

// "0"-"9" and "a"-"e", as the listing names R0 to R14.
std::string register_name(unsigned r) { return std::string(1, static_cast<char>(r < 10 ? '0' + r : 'a' + r - 10)); }

bool register_family(Op op) {
  return op == Op::Store || op == Op::Recall || (op >= Op::IndirectUnlessNonZero && op <= Op::IndirectRecall);
}

// What the code table says of a code shows in its mnemonic: "?" for the codes with no
// operation of their own and for those loaded as two-cell codes that the listing does not
// name; the digit of 00-09; the loop register of FL0-FL3; a register family's register
// after one stem for the whole family; and the direct register codes spelled as the code
// that takes the register as its operand, with the register after it.
TEST(MnemonicTable, ResourceAgreesWithTheCodeTable) {
  const MnemonicTable table;
  std::map<Op, std::string> stems;
  std::map<Op, std::string> operand_codes;  // the mnemonic of each code with a register operand
  for (unsigned code = 0; code < kCodeTable.size(); ++code) {
    const CodeRow& row = kCodeTable[code];
    const std::string mnemonic(trim(table.entry(code)));
    const bool named =
        row.op != Op::Unassigned && row.op != Op::HighUnassigned && (row.operand.listing || !row.operand.loader);
    EXPECT_EQ(mnemonic != "?", named) << std::hex << "code 0x" << code << ": " << mnemonic;
    if (!named) continue;
    if (row.op == Op::Digit) {
      EXPECT_EQ(mnemonic, register_name(row.digit)) << std::hex << "code 0x" << code;
    }
    if (row.op == Op::Loop) {
      EXPECT_EQ(mnemonic, "FL" + register_name(row.digit)) << std::hex << "code 0x" << code;
    }
    if (row.operand.listing && row.operand.assembler == Operand::Register) operand_codes[row.op] = mnemonic;
    if (!register_family(row.op)) continue;
    const std::string name = register_name(row.digit);
    ASSERT_TRUE(mnemonic.ends_with(name)) << std::hex << "code 0x" << code << ": " << mnemonic;
    const std::string stem = mnemonic.substr(0, mnemonic.size() - name.size());
    EXPECT_EQ(stems.emplace(row.op, stem).first->second, stem) << std::hex << "code 0x" << code;
  }
  EXPECT_EQ(stems.size(), 10u);
  EXPECT_EQ(operand_codes[Op::StoreOperand], stems[Op::Store]);
  EXPECT_EQ(operand_codes[Op::RecallOperand], stems[Op::Recall]);
}

TEST(MnemonicTable, ResourceTextHasNoLineEndAfterTheLastEntry) {
  const std::string_view text = resources::mnemonic_table_text();
  EXPECT_TRUE(text.ends_with("\r\n:exit"));
}

TEST(MnemonicTable, ParsingSplitsAtCarriageReturns) {
  // clang-format off
  struct Case { std::string text; std::vector<std::string> entries; };
  const Case cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r\nc", {"a", "b", "c"}},        // a CR alone also separates
      {"a\r\n\nb", {"a", "\nb"}},            // only the LF right after the CR is skipped
      {"a\nb\r\n", {"a\nb", ""}},            // text after the last CR is the last entry
      {"", {""}},
      {" x  \r\n  y ", {" x  ", "  y "}},   // entries keep their spaces
  };
  // clang-format on
  for (const auto& c : cases) {
    const MnemonicTable table(c.text);
    ASSERT_EQ(table.size(), c.entries.size()) << c.text;
    for (std::size_t i = 0; i < c.entries.size(); ++i) EXPECT_EQ(table.entry(i), c.entries[i]) << c.text;
  }
  EXPECT_EQ(MnemonicTable("a\r\nb").entry(2), "");  // past the end
}

}  // namespace
}  // namespace mk61x
