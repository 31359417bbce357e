// Program texts that the assembler reads otherwise than their writer most likely meant: the
// codes they give (as before) and the warnings that name their lines, read from a file in
// UTF-8 with LF and in Windows-1251 with CR LF.
#include "asm/program_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asm/assembler.h"
#include "stored_text.h"
#include "test_support.h"

namespace mk61x {
namespace {
using testing::store_file;

using Warned = std::vector<std::pair<std::size_t, std::string>>;  // line, kind id

Warned warned(const std::vector<TextWarning>& warnings) {
  Warned out;
  for (const TextWarning& w : warnings) out.emplace_back(w.line, std::string(w.id()));
  return out;
}

struct Case {
  const char* name;
  const char* text;  // UTF-8, lines ending in LF
  std::vector<const char*> codes;
  Warned warnings;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string as_cp1251_with_cr_lf(std::string_view utf8) {
  std::string text;
  for (char c : utf8) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const cp1251::Encoded encoded = cp1251::from_utf8(text);
  EXPECT_EQ(encoded.unmapped, 0u);
  return encoded.text;
}

void expect_stored(std::string_view bytes, const Case& c) {
  const testing::Stored stored = store_file(bytes);
  EXPECT_EQ(stored.codes, std::vector<std::string>(c.codes.begin(), c.codes.end()));
  EXPECT_EQ(warned(stored.warnings), c.warnings);
}

// Texts that only Unicode holds.
class UnicodeTextCheck : public ::testing::TestWithParam<Case> {};

TEST_P(UnicodeTextCheck, Utf8WithLf) { expect_stored(GetParam().text, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeTextCheck,
    ::testing::Values(
        Case{"ByteOrderMarkIsNoText", "\xEF\xBB\xBF!3\n+\n", {"03", "10"}, {}},
        Case{"KeySymbolAsOnTheKey", "2\nВ↑\n3\n+\nС/П\n", {"02", "0E", "03", "10", "50"}, {}},
        Case{"NoCp1251FormMatchesNoKey", "?\n⇑\n", {"1F", "00"}, {{2, "no_key_zero"}, {2, "no_cp1251_form"}}},
        Case{"NoCp1251FormBesideAKey", "x-П0 ✓\n", {"40"}, {{1, "part_of_text"}, {1, "no_cp1251_form"}}},
        Case{"NoCp1251FormInACommentIsHarmless", "Cx ; ✓ done\n", {"0D"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class TextCheck : public ::testing::TestWithParam<Case> {};

TEST_P(TextCheck, Utf8WithLf) { expect_stored(GetParam().text, GetParam()); }

TEST_P(TextCheck, Windows1251WithCrLf) {
  const std::string bytes = as_cp1251_with_cr_lf(GetParam().text);
  ASSERT_FALSE(cp1251::looks_like_utf8(bytes));
  expect_stored(bytes, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCheck,
    ::testing::Values(
        // Jump, call and loop operands.
        Case{"MisspeltLabel", "loop: Cx\nБП\nlopo\n", {"0D", "51", "00"}, {{3, "undefined_label"}}},
        Case{"UnknownLabelHoldingAnAlias", "ПП\nnext\n", {"53", "12"}, {{2, "undefined_label"}}},
        Case{"SignedStepIsAName", "БП\n+5\n", {"51", "10"}, {{2, "undefined_label"}}},
        Case{"StepWithLettersAfterIt", "БП\n12abc\n", {"51", "12ABC"}, {{2, "step_not_a_number"}}},
        Case{"StepBeyondTheMemory", "FL0\n15000\n", {"5D", "15000"}, {{2, "step_beyond_memory"}}},
        Case{"LastStepIsNoneBeyond", "БП\n12000\n", {"51", "12000"}, {}},
        Case{"ZeroTakenForALabelInLetters",
             "Cx\na: Cx\nБП\n0\n",
             {"0D", "0D", "51", "01"},
             {{4, "step_taken_for_label"}}},
        Case{"ZeroWhereTheLabelIsStepZero", "a: Cx\nБП\n0\n", {"0D", "51", "00"}, {}},
        Case{"NumericLabelsAreMeant", "БП\n5\nCx\n05: С/П\n", {"51", "03", "0D", "50"}, {}},
        Case{"JumpAtTheEnd", "Cx\nБП\n", {"0D", "51"}, {{2, "missing_operand"}}},
        Case{"OperandOnlyALabel", "БП\n7:\nС/П\n", {"51", "00", "50"}, {{2, "missing_operand"}}},
        // Register operands.
        Case{"RegisterLetterAsOperand", "x-П\ne\n", {"4F", "0E"}, {{2, "register_not_a_number"}}},
        Case{"RegisterBeyondTheRegisters", "П-x\n1500\n", {"6F", "1500"}, {{2, "register_beyond_memory"}}},
        Case{"SpareRegisterIsNoneBeyond", "x-П\n1200\n", {"4F", "1200"}, {}},
        // Labels.
        Case{"LabelDefinedTwice", "a: Cx\nA: Cx\nБП\na\n", {"0D", "0D", "51", "01"}, {{2, "duplicate_label"}}},
        Case{"NumericLabelsReadingAlike", "5: Cx\n05: Cx\n", {"0D", "0D"}, {{2, "duplicate_label"}}},
        // Lines read by a part of their text, or by no alias.
        Case{"WordHoldingAKey", "ВОТ\n", {"52"}, {{1, "part_of_text"}}},
        Case{"SpacedOutKey", "x - П0\n", {"40"}, {{1, "part_of_text"}}},
        Case{"NoKeyReadAsHexadecimal", "abc\n", {"ABC"}, {{1, "no_key_hexadecimal"}}},
        Case{"NoKeyReadAsZero", "zz\n12:\n", {"00", "00"}, {{1, "no_key_zero"}, {2, "no_key_zero"}}},
        Case{"DigitsAndPlainCodesAreMeant", "5\n0E\n5f\n12\n", {"05", "0E", "5F", "12"}, {}},
        Case{"CodeAboveFFIsNoPlainCode", "100\n", {"100"}, {{1, "no_key_hexadecimal"}}},
        Case{"MoreThanEightDigitsWrapRound",
             "100000000\n1000000FF\n0FF\n",
             {"00", "FF", "FF"},
             {{1, "no_key_zero"}, {2, "no_key_hexadecimal"}}},
        Case{"TextBeforeTheNumberThatIsNoLabel", "A!12\n", {"A1", "02"}, {{1, "no_key_hexadecimal"}}},
        Case{"StrayLetterInANumber", "!1a\n", {"01", "0A"}, {{1, "no_key_hexadecimal"}}},
        // Latin and Cyrillic letters in one word.
        Case{"CyrillicKWithLatinX", "Кx-П7\n", {"47"}, {{1, "mixed_letters"}}},
        Case{"MixedSpellingTheTableHolds", "x-Пa\nKБП0\nC/П\n", {"4A", "80", "50"}, {}},
        // A spelling of the table typed in one alphabet: КНОП and КБП0 with a Cyrillic К.
        Case{"TableSpellingInOneAlphabet", "КНОП\nКБП0\n", {"54", "80"}, {}},
        Case{"LongerThanTheSpellingInOneAlphabet", "КНОПКА\n", {"54"}, {{1, "part_of_text"}}},
        // Number lines.
        Case{"SpaceInsideANumber", "!1 000\n", {"01", "00", "00", "00", "00"}, {{1, "space_in_number"}}},
        // Listing lines as the fetch button puts them into the editor.
        Case{"ListingLineEveryColumn",
             "000:  40   |   x-П0  \n001:  4F   |    x-П   \n002:  12   |    12\n",
             {"40", "4F", "12"},
             {}},
        Case{"ListingLineWithoutNumbers", "05   |     5  \n51   |    БП   \n00   |    00\n", {"05", "51", "00"}, {}},
        Case{"ListingLineWithAnEditedCode", "000:  41   |   x-П0  \n", {"40"}, {{1, "part_of_text"}}},
        Case{"ListingLineWithOnlyNumbers", "000:  \n", {"00"}, {{1, "no_key_zero"}}},
        // Where the lines are: as written, before comments go and numbers expand.
        Case{"LinesAsWritten",
             "; a comment\n!-12\n\nБП   ; on\nlopo\n",
             {"01", "02", "0B", "51", "00"},
             {{5, "undefined_label"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window checks the text it stores as the terminal does, just before or just after it
// starts its paced walk: step 0, which runs at once, is never an operand and rewrites nothing.
// Once the walk has resolved the labels, the operand lines hold step numbers instead.
TEST(TextCheckOrder, TheWindowChecksTheLinesBeforeItsWalkRewritesThem) {
  const AliasTable& table = AliasTable::builtin();
  TextPreprocessor text;
  text.run(StringList({testing::cp("loop: Cx"), "end: Cx", testing::cp("БП"), "loop", "zz"}));
  const std::vector<TextWarning> before = check_program_text(text, table);
  ASSERT_EQ(warned(before), (Warned{{5, "no_key_zero"}}));

  StringList program;
  Assembler assembler(text.prepared_lines(), program);
  assembler.start();
  EXPECT_EQ(check_program_text(text, assembler.alias_table()), before);
  while (assembler.walking()) assembler.step();
  assembler.finish();
  EXPECT_EQ(*text.prepared_lines().get(3), "0");
  EXPECT_NE(check_program_text(text, table), before) << "\"0\" now answers to the later label in letters";
}

// What the user reads: the English texts with the pieces they name.
TEST(TextCheckTexts, SayWhatTheLineDoes) {
  // clang-format off
  struct Text { const char* text; const char* said; };
  const Text texts[] = {
      {"ПП\nnext\n", "no label «next» is defined: the jump goes to step 12"},
      {"БП\n12abc\n", "the step «12abc» is not a number: the jump goes to step 84"},
      {"БП\n15000\n", "step 15000 is beyond the program memory: the jump goes to step 12000"},
      {"БП\n70000\n", "step 70000 is beyond the program memory: the jump goes to step 4464"},
      {"Cx\na: Cx\nБП\n0\n", "step 0 is taken for the label «a» on line 2: the jump goes to step 1"},
      {"Cx\nFL0\n", "5D (FL0) takes an operand, but none is written after it"},
      {"x-П\ne\n", "the register «e» is not a number: it reads as register R84"},
      {"x-П\n1500\n", "register R1500 is beyond the registers: it reads as register R1200"},
      {"a: Cx\nA: Cx\n", "the label «A» is defined again (first on line 1): jumps to it go to this line"},
      {"ВОТ\n", "«ВОТ» is read as 52 (В/О) from its part «ВО»"},
      {"abc\n", "«abc» matches no key: read as the hexadecimal code ABC"},
      {"12:\n", "«12:» matches no key: read as code 00"},
      {"Кx-П7\n", "«Кx-П7» mixes Latin and Cyrillic letters: read as 47 (x-П7), but «Кх-П7» would be B7 (Kx-П7)"},
      {"!1 000\n", "the number «1 000» has a space inside: the space is keyed as 0, giving 10000"},
      {"⇑⇓\n", "characters without a Windows-1251 form: 2, each read as «¤», which matches no key"},
  };
  // clang-format on
  for (const Text& t : texts) {
    const std::vector<TextWarning> warnings = store_file(t.text).warnings;
    std::vector<std::string> said;
    for (const TextWarning& w : warnings) said.push_back(testing::utf8(w.text));
    EXPECT_TRUE(std::ranges::find(said, std::string(t.said)) != said.end()) << t.text << "gave:\n"
                                                                            << ::testing::PrintToString(said);
  }
}

// The window translates the texts by their ids and fills its own templates with the pieces.
TEST(TextCheckTexts, EachKindHasItsOwnIdAndItsTemplateTakesThePieces) {
  std::set<std::string_view> ids;
  for (const WarningKindInfo& kind : warning_kinds()) {
    EXPECT_TRUE(std::ranges::all_of(kind.id, [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    })) << kind.id;
    EXPECT_TRUE(ids.insert(kind.id).second) << kind.id;
    EXPECT_EQ(&warning_kind_info(kind.kind), &kind);
  }
  const TextWarning w = make_warning(3, WarningKind::UndefinedLabel, {"lopo", "0"});
  EXPECT_EQ(w.text, "no label \xABlopo\xBB is defined: the jump goes to step 0");
  EXPECT_EQ(fill_template("%2 before %1, %3 stays, 100%", {"a", "b"}), "b before a, %3 stays, 100%");
}

}  // namespace
}  // namespace mk61x
