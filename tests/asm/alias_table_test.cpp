/*
 * Checks the alias table from three sides: the stored text itself, the rows and matches the table
 * gives for chosen lines, and its agreement with ReferenceLookup, which reads the same stored text
 * and serves as the yardstick. Literals are written in UTF-8 and pass through cp() into the
 * table's single-byte text before a lookup, so positions count bytes of that text. Where several
 * rows match, the expected answer is the row stored first, which makes the order of the rows part
 * of what is tested. The random tests use fixed seeds.
 */
#include "asm/alias_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include "base/resources.h"
#include "base/string_rules.h"
#include "reference_lookup.h"
#include "test_support.h"

namespace mk61x {
namespace {

using testing::cp;
using testing::ReferenceLookup;

const std::string_view kStored = resources::alias_table_text();

// ---- The stored table ----

TEST(AliasTableText, HoldsTwoHundredNineteenRowsBetweenCrLf) {
  EXPECT_NE(kStored.back(), '\n');
  EXPECT_NE(kStored.back(), '\r');
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < kStored.size(); ++i) {
    if (kStored[i] == '\r') {
      ASSERT_EQ(kStored[i + 1], '\n') << "CR without LF at byte " << i;
      ++breaks;
    } else if (kStored[i] == '\n') {
      ASSERT_EQ(kStored[i - 1], '\r') << "LF without CR at byte " << i;
    }
  }
  // Breaks stand between rows and none follows the last, so 218 of them make 219 rows.
  EXPECT_EQ(breaks, 218u);
}

TEST(AliasTableText, KeysAndAliasesHaveTheShapeTheLookupReliesOn) {
  const ReferenceLookup reference(kStored);
  std::map<std::string, int> key_rows;
  for (const auto& row : reference.rows()) {
    ++key_rows[row.key];
    EXPECT_EQ(row.key.size(), 2u) << row.key;
    EXPECT_EQ(row.key.find_first_not_of("0123456789ABCDEF"), std::string::npos) << row.key;
    for (const std::string& alias : row.aliases) {
      EXPECT_FALSE(alias.empty()) << "row " << row.key;
      // An alias of digits alone would turn a plain number such as "12" into an operation; the
      // NotFound cases below count on that not happening.
      EXPECT_NE(alias.find_first_not_of("0123456789"), std::string::npos) << "digits-only alias in row " << row.key;
    }
  }
  // 219 rows share 218 keys because 1F has two rows. The size is checked before the indexing
  // below, since operator[] would add a missing key to the map.
  EXPECT_EQ(key_rows.size(), 218u);
  EXPECT_EQ(key_rows["1F"], 2);
}

// The 150 register rows come in ten families of fifteen, one row per register symbol. The
// patterns write "~K" and "~x" for the Cyrillic К and х (every bare K and x is Latin);
// {r} is the Latin symbol 0-9 a-e and {r'} the same with the Cyrillic а в с д е.
struct Family {
  std::size_t first_row;  // 1-based position in the stored order
  unsigned first_key;
  // Patterns in the stored order of the row's aliases; the test compares whole lists, so a swapped
  // pair fails as well as a missing one.
  std::vector<std::string> aliases;
  std::vector<std::string> letter_extras;  // only in the rows of the symbols a-e
};

// Fills in a pattern for register symbol n, 0 to 14. The pattern becomes single-byte text first,
// so that kCyrillic[n] is one whole letter. For example "~K~x#0{r'}" with n = 12 gives "Кх#0с",
// all three letters Cyrillic.
std::string expand(std::string_view utf8_pattern, int n) {
  std::string pattern = cp(utf8_pattern);
  static const std::string kLatin = "0123456789abcde";
  static const std::string kCyrillic = cp("0123456789авсде");
  const auto replace_all = [&](std::string_view from, const std::string& to) {
    // Replaces until nothing is left to find. This ends because no replacement contains the mark
    // it stands in for.
    for (std::size_t at; (at = pattern.find(from)) != std::string::npos;) pattern.replace(at, from.size(), to);
  };
  replace_all("{r'}", std::string(1, kCyrillic[n]));
  replace_all("{r}", std::string(1, kLatin[n]));
  replace_all("~K", cp("К"));
  replace_all("~x", cp("х"));
  return pattern;
}

TEST(AliasTableText, RegisterRowsFollowTheirFamilyPatterns) {
  const std::vector<Family> families = {
      {3,
       0x70,
       {"Kx#0{r}", "Kx<>0{r}", "Kx><0{r}", "K<>0{r}", "K><0{r}", "~K~x#0{r'}", "~K~x<>0{r'}", "~K~x><0{r'}",
        "~K<>0{r'}", "~K><0{r'}"},
       {}},
      {18, 0x80, {"KБП{r}", "~KБП{r}"}, {"KБП{r'}", "~KБП{r'}"}},
      {33, 0x90, {"Kx>0{r}", "K>0{r}", "~K~x>0{r'}", "~K>0{r'}"}, {}},
      {48, 0xA0, {"KПП{r}", "~KПП{r}"}, {"KПП{r'}", "~KПП{r'}"}},
      {63, 0xB0, {"Kx-П{r}", "Kx->П{r}", "KxП{r}", "KП{r}", "~KП{r}", "~K~x-П{r'}", "~K~x->П{r'}"}, {"~KП{r'}"}},
      {78, 0xC0, {"Kx<0{r}", "K<0{r}", "~K~x<0{r'}", "~K<0{r'}"}, {}},
      {93,
       0xD0,
       {"KП-x{r}", "KПx{r}", "KП->x{r}", "KИП{r}", "~KИП{r}", "~KП-~x{r'}", "~KП->~x{r'}"},
       {"KИП{r'}", "~KИП{r'}"}},
      {108, 0xE0, {"Kx=0{r}", "K=0{r}", "~K~x=0{r'}", "~K=0{r'}"}, {}},
      {163, 0x60, {"П-x{r}", "П->x{r}", "ИП{r}", "П-~x{r'}", "П->~x{r'}"}, {"ИП{r'}"}},
      {183, 0x40, {"x-П{r}", "xП{r}", "x->П{r}", "П{r}", "~x-П{r'}", "~x->П{r'}"}, {"П{r'}"}},
  };
  const ReferenceLookup reference(kStored);
  // Fatal, because the loop indexes the rows without a check, up to index 196 (183 - 1 + 14) in
  // the last family.
  ASSERT_EQ(reference.rows().size(), 219u);
  for (const Family& family : families) {
    for (int n = 0; n < 15; ++n) {
      // first_row counts from 1, the vector from 0. In the family at row 18, n = 10 takes index
      // 27, which is row 28 with key 8A.
      const auto& row = reference.rows()[family.first_row - 1 + n];
      // Two hexadecimal digits and the terminating zero; the largest key made here is EE.
      char key[3];
      std::snprintf(key, sizeof key, "%02X", family.first_key + n);
      std::vector<std::string> expected;
      for (const auto& pattern : family.aliases) expected.push_back(upper(expand(pattern, n)));
      // For the digits, n below 10, {r} and {r'} give the same text, so an extra would only repeat
      // an alias the row already has. The letters differ between the alphabets and need both
      // spellings.
      if (n >= 10)
        for (const auto& pattern : family.letter_extras) expected.push_back(upper(expand(pattern, n)));
      EXPECT_EQ(row.key, key) << "row " << family.first_row + n;
      EXPECT_EQ(row.aliases, expected) << "row " << family.first_row + n << " (" << key << ")";
    }
  }
}

// ---- Lookup ----

struct LookupCase {
  const char* text;  // UTF-8
  const char* key;   // nullptr: not found
};

// GoogleTest picks this up when it prints a parameter, so a failing case shows its text instead of
// the struct's raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.text; }

// Shared by the suites below; each of them only adds cases to the one test body.
class BuiltinLookup : public ::testing::TestWithParam<LookupCase> {
 protected:
  static const AliasTable& table() {
    static const AliasTable& built = AliasTable::builtin();
    return built;
  }
};

TEST_P(BuiltinLookup, FindsTheFirstMatchingRow) {
  const auto found = table().lookup(cp(GetParam().text));
  if (GetParam().key == nullptr) {
    // The message is evaluated only when the check fails, which is when found holds a value, so
    // the dereference never meets an empty result.
    EXPECT_FALSE(found) << *found;
  } else {
    // The substitute text makes a missing row fail as an ordinary mismatch, with no access to an
    // empty optional.
    EXPECT_EQ(found.value_or("not found"), GetParam().key);
  }
}

// Several labels contain shorter ones: "КИП0" holds both "ИП0" (60) and "П0" (40), yet must give
// D0. It does because the D0 family starts at row 93, before those at rows 163 and 183.
INSTANTIATE_TEST_SUITE_P(KeyLabels, BuiltinLookup,
                         ::testing::Values(LookupCase{"БП", "51"}, LookupCase{"ВП", "0C"}, LookupCase{"ИП0", "60"},
                                           LookupCase{"П0", "40"}, LookupCase{"КИП0", "D0"}, LookupCase{"КБП0", "80"},
                                           LookupCase{"x-Пa", "4A"}, LookupCase{"K/", "29"}, LookupCase{"?", "1F"},
                                           LookupCase{"Bx2", "1F"}, LookupCase{"Bx", "0F"}, LookupCase{"/-/", "0B"},
                                           LookupCase{"С/П", "50"}, LookupCase{"В/О", "52"}, LookupCase{"K|x|", "31"},
                                           LookupCase{"\\x\\", "2F"}));

// One row of every register family, with a letter symbol.
INSTANTIATE_TEST_SUITE_P(RegisterFamilies, BuiltinLookup,
                         ::testing::Values(LookupCase{"Kx<>0c", "7C"}, LookupCase{"К><0д", "7D"},
                                           LookupCase{"КБПв", "8B"}, LookupCase{"Kx#05", "75"},
                                           LookupCase{"KППe", "AE"}, LookupCase{"Кх->Пс", "BC"},
                                           LookupCase{"Kx<0b", "CB"}, LookupCase{"КП->хд", "DD"},
                                           LookupCase{"K=0a", "EA"}, LookupCase{"П->xe", "6E"},
                                           LookupCase{"х->Пв", "4B"}, LookupCase{"Кх>05", "95"},
                                           LookupCase{"К>05", "95"}, LookupCase{"ИПа", "6A"}));

// Words are searched for like key labels, anywhere in the line, so "arcsin" also holds "sin" (1C)
// and gives 19 only through the order of the rows.
INSTANTIATE_TEST_SUITE_P(
    Words, BuiltinLookup,
    ::testing::Values(LookupCase{"goto", "51"}, LookupCase{"переход", "51"}, LookupCase{"output", "5F"},
                      LookupCase{"input", "3C"}, LookupCase{"check", "F0"}, LookupCase{"return", "52"},
                      LookupCase{"clear", "0D"}, LookupCase{"round", "3F"}, LookupCase{"number", "2F"},
                      LookupCase{"arcsin", "19"}, LookupCase{"sin", "1C"}, LookupCase{"корень", "21"},
                      LookupCase{"квадрат", "22"}, LookupCase{"очистить", "0D"}, LookupCase{"продолжить", "54"},
                      LookupCase{"цикл2", "58"}, LookupCase{"округлить", "3F"}, LookupCase{"pi", "20"}));

// The case rule folds Latin and Cyrillic letter case, and nothing else.
INSTANTIATE_TEST_SUITE_P(LetterCase, BuiltinLookup,
                         ::testing::Values(LookupCase{"бп", "51"}, LookupCase{"Бп", "51"}, LookupCase{"GOTO", "51"},
                                           LookupCase{"вп", "0C"}, LookupCase{"fX^2", "22"}, LookupCase{"кОрЕнЬ", "21"},
                                           LookupCase{"ип0", "60"}, LookupCase{"kx#0E", "7E"}));

// Look-alike letters are different characters: the table lists the mixes it accepts, and
// any other mix falls to whatever later row still matches.
INSTANTIATE_TEST_SUITE_P(LookAlikes, BuiltinLookup,
                         ::testing::Values(LookupCase{"Cx", "0D"}, LookupCase{"Cх", "0D"}, LookupCase{"Сx", "0D"},
                                           LookupCase{"Сх", "0D"}, LookupCase{"Вx2", "1F"}, LookupCase{"B/O", "52"},
                                           LookupCase{"FO", "25"}, LookupCase{"Fо", "25"}, LookupCase{"bП", "0C"},
                                           LookupCase{"Ко'>", "26"}, LookupCase{"x", "12"}, LookupCase{"х", nullptr},
                                           LookupCase{"Кx", "12"}, LookupCase{"пи", "4F"}));

// Lines holding aliases of two operations: the stored order decides, not the place in the line.
INSTANTIATE_TEST_SUITE_P(StoredOrder, BuiltinLookup,
                         ::testing::Values(LookupCase{"ПП БП", "51"}, LookupCase{"sin arcsin", "19"},
                                           LookupCase{"1/x", "23"}, LookupCase{"/", "13"}, LookupCase{"x^2 и x", "22"},
                                           LookupCase{"Kx<05 <", "C5"}, LookupCase{"12: С/П", "50"},
                                           LookupCase{"loop: x-П0", "40"}));

// Only aliases are searched for, and a line that holds none gives no row, whether it is a number,
// a hexadecimal pair, blanks or empty.
INSTANTIATE_TEST_SUITE_P(NotFound, BuiltinLookup,
                         ::testing::Values(LookupCase{"5", nullptr}, LookupCase{"12", nullptr},
                                           LookupCase{"0E", nullptr}, LookupCase{"", nullptr},
                                           LookupCase{"abc", nullptr}, LookupCase{"   ", nullptr}));

// ---- The automaton against the plain row-by-row search ----

class LookupAgainstReference : public ::testing::Test {
 protected:
  // A fatal check in a helper leaves only the helper. The calling loop goes on, so each text that
  // differs is reported separately.
  void expect_same(const std::string& text) {
    ASSERT_EQ(table.lookup(text), reference(text)) << "text: " << testing::utf8(text);
  }
  std::vector<std::string> all_aliases() const {
    std::vector<std::string> aliases;
    for (const auto& row : reference.rows()) aliases.insert(aliases.end(), row.aliases.begin(), row.aliases.end());
    return aliases;
  }

  const AliasTable& table = AliasTable::builtin();
  const ReferenceLookup reference{kStored};
  // GoogleTest builds the fixture anew for each test, so every test here starts from the same seed
  // and its texts do not depend on which tests ran before.
  std::mt19937 random{61};
};

TEST_F(LookupAgainstReference, EveryAliasAloneFindsItsOwnRow) {
  for (const auto& row : reference.rows())
    for (const std::string& alias : row.aliases) {
      expect_same(alias);
      // Stronger than agreement with the reference: it shows that no alias contains an alias of an
      // earlier row with another key, as such an alias could never find its own row. Keys are
      // compared, not rows, so the two rows of 1F count as one here.
      EXPECT_EQ(table.lookup(alias), row.key) << testing::utf8(alias);
    }
}

// Lower-case letters of both alphabets, so that the case rule is exercised too.
std::string lower(std::string text) {
  for (char& c : text) {
    // Unsigned, since a plain char may be negative for Cyrillic letters and would then fail the
    // range tests.
    const auto b = static_cast<unsigned char>(c);
    // In both ranges the small letter lies 0x20 above the capital: 0x4B becomes 0x6B, and 0xC1
    // becomes 0xE1.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) c = static_cast<char>(b | 0x20);
    // This letter lies outside the main block and already has the 0x20 bit set, so it needs a
    // mapping of its own.
    if (b == 0xA8) c = static_cast<char>(0xB8);
  }
  return text;
}

TEST_F(LookupAgainstReference, AliasesInsideOtherText) {
  // Each entry is a prefix and a suffix. Pairs such as "zz" and "qq" touch the alias without a
  // space, as a match needs no word boundary.
  const std::vector<std::string> wrappers[] = {{"", ""},     {"12: ", ""},       {"  ", "  "}, {"loop:", " ; note"},
                                               {"zz", "qq"}, {cp("ё"), cp("Ъ")}, {"\t", "\r"}};
  for (const std::string& alias : all_aliases())
    for (const auto& wrap : wrappers) {
      // Only agreement is asked for here, not the alias's own key: a wrapper may join with the
      // alias into a match of an earlier row.
      expect_same(wrap[0] + alias + wrap[1]);
      expect_same(wrap[0] + lower(alias) + wrap[1]);
    }
}

TEST_F(LookupAgainstReference, MixedPairs) {
  const auto aliases = all_aliases();
  std::uniform_int_distribution<std::size_t> pick(0, aliases.size() - 1);
  for (int i = 0; i < 20000; ++i) {
    const std::string& a = aliases[pick(random)];
    const std::string& b = aliases[pick(random)];
    // Joined without a space, the end of one alias and the start of the next can form a third. The
    // line after it swaps the two, so that both orders in the text are tried.
    expect_same(a + b);
    expect_same(b + " " + a);
  }
}

TEST_F(LookupAgainstReference, RandomBytes) {
  // Bytes that aliases are made of turn up often enough to build partial and overlapping
  // matches; any other byte breaks them.
  std::string alphabet;
  // Repeated bytes are kept, so a byte is drawn as often as the aliases use it.
  for (const std::string& alias : all_aliases()) alphabet += alias;
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<std::size_t> from_aliases(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> any_byte(0, 255);
  std::bernoulli_distribution take_alias_byte(0.9);
  for (int i = 0; i < 30000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n)
      text += take_alias_byte(random) ? alphabet[from_aliases(random)] : static_cast<char>(any_byte(random));
    // Every second text is put in lower case, so the folding of letters is tried on partial
    // matches too. A length of 0 gives the empty text as well.
    expect_same(i % 2 == 0 ? text : lower(text));
  }
}

// Small tables over a three-letter alphabet, where aliases overlap and nest in every way,
// check that the automaton keeps the first matching row.
TEST(AliasTableAutomaton, AgreesWithThePlainSearchOnSmallOverlappingTables) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> letter(0, 2), alias_length(1, 4), alias_count(1, 3), row_count(1, 6),
      text_length(0, 8);
  // n letters from a, b and c, or the empty text for 0. Aliases ask for at least one letter, texts
  // may be empty.
  const auto word = [&](int n) {
    std::string w;
    while (n-- > 0) w += static_cast<char>('a' + letter(random));
    return w;
  };
  for (int t = 0; t < 300; ++t) {
    std::string stored;
    for (int r = row_count(random); r > 0; --r) {
      if (!stored.empty()) stored += "\r\n";
      // r counts down, so three rows get the keys 13, 12 and 11. Distinct keys reveal a wrong row,
      // and because they fall while the position rises, choosing the smallest key instead of the
      // first row would fail.
      stored += std::to_string(10 + r) + " =";
      for (int a = alias_count(random); a > 0; --a) {
        stored += ' ';
        stored += word(alias_length(random));
        // a counts down too, so the separator follows every alias but the last: "12 = ab; c".
        if (a > 1) stored += ';';
      }
    }
    const AliasTable table(stored);
    const ReferenceLookup reference(stored);
    for (int i = 0; i < 200; ++i) {
      const std::string text = word(text_length(random));
      ASSERT_EQ(table.lookup(text), reference(text)) << "table:\n" << stored << "\ntext: " << text;
    }
  }
}

TEST(AliasTableParsing, ReadsRowsAsStored) {
  // Key in lower case, padded aliases, an empty alias, "=" inside an alias, a row without
  // "=", a lone LF inside a row and a last row without a line end.
  const AliasTable table("0a = one ;  ; t=o\r\nno aliases here\r\n0b=x\ny;\r\n\r\n  0c  =  four  ");
  // A row splits at its first "=", so "t=o" stays whole; without one, the entire row is the key.
  // Empty aliases are dropped but empty rows are kept: the doubled CR LF gives the row with no
  // key, which makes five rows.
  const std::vector<AliasTable::Row> expected = {
      {"0A", {"ONE", "T=O"}}, {"NO ALIASES HERE", {}}, {"0B", {"X\nY"}}, {"", {}}, {"0C", {"FOUR"}}};
  ASSERT_EQ(table.rows().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table.rows()[i].key, expected[i].key) << i;
    EXPECT_EQ(table.rows()[i].aliases, expected[i].aliases) << i;
  }
  EXPECT_EQ(table.lookup("t=o"), "0A");
  EXPECT_EQ(table.lookup("x\nY"), "0B");
  EXPECT_EQ(table.lookup("  four"), "0C");
  // The text must contain a whole alias; "x" is only the beginning of "X\nY".
  EXPECT_EQ(table.lookup("x"), std::nullopt);
  EXPECT_EQ(table.lookup(""), std::nullopt);
}

// What a text was read by: the row Lookup found, the first of its aliases inside the text
// (at its place in the text), and whether the text is that row's alias itself.
TEST(AliasTableMatch, TellsWhichAliasWasFoundAndWhere) {
  // clang-format off
  struct Case { const char* text; const char* key; const char* alias; std::size_t at; bool whole; };
  // In "x - П0" the spaces keep "x-П0" from matching, so the shorter "П0" is found at byte 4.
  // "вот" holds "ВО" at its start but is longer, hence not whole, while "goto" is whole although
  // its case differs.
  const Case cases[] = {
      {"В/О", "52", "В/О", 0, true},     {"вот", "52", "ВО", 0, false},     {"x - П0", "40", "П0", 4, false},
      {"ИП0", "60", "ИП0", 0, true},     {"  БП ", "51", "БП", 2, false},   {"goto", "51", "GOTO", 0, true},
      {"C/П", "50", "C/П", 0, true},     {"ПП БП", "51", "БП", 3, false},
  };
  // clang-format on
  const AliasTable& table = AliasTable::builtin();
  for (const Case& c : cases) {
    const auto match = table.match(cp(c.text));
    ASSERT_TRUE(match) << c.text;
    EXPECT_EQ(match->row->key, c.key) << c.text;
    // The match carries an index into its row's aliases, so the spelling compared is the stored
    // upper-case one and not the text's.
    EXPECT_EQ(match->row->aliases[match->alias], cp(c.alias)) << c.text;
    EXPECT_EQ(match->at, c.at) << c.text;
    EXPECT_EQ(match->whole, c.whole) << c.text;
  }
  EXPECT_EQ(table.match("zz"), std::nullopt);
  EXPECT_EQ(table.match(""), std::nullopt);
}

}  // namespace
}  // namespace mk61x
