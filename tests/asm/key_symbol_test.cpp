// The symbols printed on the keys and in listings, typed in UTF-8, give the code of their key,
// the same as the spelling the alias table holds for it, and nothing to warn about.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/key_symbols.h"
#include "stored_text.h"

namespace mk61x {
namespace {
using testing::store_file;

struct Pair {
  const char* with_symbol;  // UTF-8
  const char* plain;        // UTF-8, characters Windows-1251 holds
  const char* code;
  char32_t symbol;
};

void PrintTo(const Pair& p, std::ostream* os) { *os << p.with_symbol; }

const Pair kPairs[] = {
    {"В↑", "В|", "0E", U'↑'},        {"B↑", "B|", "0E", U'↑'},       {"↑", "В|", "0E", U'↑'},
    {"П→x0", "П->x0", "60", U'→'},   {"x→Пa", "x->Пa", "4A", U'→'},  {"KП→x3", "KП->x3", "D3", U'→'},
    {"Kx→Пe", "Kx->Пe", "BE", U'→'}, {"↔", "<->", "14", U'↔'},       {"÷", "/", "13", U'÷'},
    {"×", "*", "12", U'×'},          {"−", "-", "11", U'−'},         {"/−/", "/-/", "0B", U'−'},
    {"x−П3", "x-П3", "43", U'−'},    {"К−", "К-", "27", U'−'},       {"F√", "FSQR", "21", U'√'},
    {"√", "sqr", "21", U'√'},        {"Fπ", "Fpi", "20", U'π'},      {"π", "pi", "20", U'π'},
    {"Fx²", "Fx^2", "22", U'²'},     {"x²", "x^2", "22", U'²'},      {"F10ˣ", "F10^x", "15", U'ˣ'},
    {"10ˣ", "10^x", "15", U'ˣ'},     {"Feˣ", "Fe^x", "16", U'ˣ'},    {"eˣ", "e^x", "16", U'ˣ'},
    {"Fxʸ", "Fx^y", "24", U'ʸ'},     {"xʸ", "x^y", "24", U'ʸ'},      {"Fx≠0", "Fx#0", "57", U'≠'},
    {"x≠0", "x#0", "57", U'≠'},      {"Kx≠05", "Kx#05", "75", U'≠'}, {"Кх≠0а", "Кх#0а", "7A", U'≠'},
    {"Fx≥0", "Fx>=0", "59", U'≥'},   {"x≥0", "x>=0", "59", U'≥'},    {"Kx≥05", "Kx>05", "95", U'≥'},
    {"Кх≥0е", "Кх>0е", "9E", U'≥'},  {"kx≥0c", "Kx>0c", "9C", U'≥'}, {"K≥03", "K>03", "93", U'≥'},
};

class KeySymbolSpelling : public ::testing::TestWithParam<Pair> {};

TEST_P(KeySymbolSpelling, GivesTheCodeOfItsPlainSpelling) {
  // After a code that takes an operand, an operand line, so that no warning is due to it.
  const auto program = [](const char* key) { return std::string(key) + "\n5\n"; };
  const testing::Stored symbol = store_file(program(GetParam().with_symbol));
  const testing::Stored plain = store_file(program(GetParam().plain));
  ASSERT_FALSE(symbol.codes.empty());
  EXPECT_EQ(symbol.codes.front(), GetParam().code);
  EXPECT_EQ(symbol.codes, plain.codes);
  EXPECT_TRUE(symbol.warnings.empty()) << symbol.warnings.front().id();
  EXPECT_TRUE(plain.warnings.empty()) << plain.warnings.front().id();
}

INSTANTIATE_TEST_SUITE_P(Pairs, KeySymbolSpelling, ::testing::ValuesIn(kPairs));

TEST(KeySymbols, EverySymbolOfTheTableIsTypedAbove) {
  for (const KeySymbol& entry : key_symbols()) {
    EXPECT_TRUE(std::ranges::any_of(kPairs, [&](const Pair& p) { return p.symbol == entry.symbol; }))
        << "U+" << std::hex << static_cast<unsigned>(entry.symbol);
  }
}

}  // namespace
}  // namespace mk61x
