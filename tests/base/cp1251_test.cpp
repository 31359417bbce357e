#include "base/cp1251.h"

#include <gtest/gtest.h>

namespace mk61x::cp1251 {
namespace {

TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const Encoded back = from_utf8(to_utf8(all));
  EXPECT_EQ(back.unmapped, 0u);
  EXPECT_EQ(back.text, all);
}

TEST(Cp1251, KnownLetters) {
  // clang-format off
  struct Case { const char* utf8; const char* bytes; };
  const Case cases[] = {
      {"ИП", "\xC8\xCF"}, {"ё", "\xB8"}, {"Ё", "\xA8"}, {"я", "\xFF"}, {"А", "\xC0"},
      {"№", "\xB9"},     {"€", "\x88"}, {"C/П", "C/\xCF"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(from_utf8(c.utf8).text, c.bytes) << c.utf8;
    EXPECT_EQ(to_utf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp1251, CharactersOutsideTheCodePageAreCountedAndMarked) {
  const Encoded e = from_utf8("a\xE4\xB8\xADz\xF0\x9F\x98\x80");  // a 中 z 😀
  EXPECT_EQ(e.text, "a\xA4z\xA4");
  EXPECT_EQ(e.unmapped, 2u);
  const Encoded broken = from_utf8("x\xC8\xCFy");  // cp1251 bytes are not UTF-8
  EXPECT_EQ(broken.unmapped, 2u);
  EXPECT_EQ(broken.text, "x\xA4\xA4y");
}

// The key symbols are spelt, not counted; where one symbol stands for two spellings, the
// letters before it decide, in either alphabet and letter case.
TEST(Cp1251, KeySymbolsTakeTheSpellingOfTheirKey) {
  // clang-format off
  struct Case { const char* utf8; const char* bytes; };
  const Case cases[] = {
      {"В↑", "\xC2|"},        {"B↑", "B|"},             {"↑", "\xC2|"},       {"П→x", "\xCF->x"},
      {"Fx≥0", "Fx>=0"},     {"x≥0", "x>=0"},          {"Kx≥05", "Kx>05"},   {"Кх≥0а", "\xCA\xF5>0\xE0"},
      {"kX≥03", "kX>03"},    {"K≥05", "K>05"},         {"Fx≠0", "Fx#0"},     {"/−/", "/-/"},
      {"x²", "x^2"},         {"F10ˣ", "F10^x"},        {"xʸ", "x^y"},        {"F√", "Fsqr"},
      {"Fπ", "Fpi"},         {"↔", "<->"},             {"÷", "/"},           {"×", "*"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Encoded e = from_utf8(c.utf8);
    EXPECT_EQ(e.text, c.bytes) << c.utf8;
    EXPECT_EQ(e.unmapped, 0u) << c.utf8;
  }
}

TEST(Cp1251, Utf8Detection) {
  EXPECT_TRUE(looks_like_utf8("\xD0\x98\xD0\x9F"));  // "ИП" in UTF-8
  EXPECT_FALSE(looks_like_utf8("\xC8\xCF"));         // "ИП" in cp1251
  EXPECT_FALSE(looks_like_utf8("plain ascii"));      // nothing multi-byte: cp1251 it stays
  EXPECT_FALSE(looks_like_utf8("\xC0\x80"));         // overlong NUL
  EXPECT_FALSE(looks_like_utf8("\xED\xA0\x80"));     // surrogate
  EXPECT_FALSE(looks_like_utf8("\xD0"));             // cut short
  EXPECT_FALSE(looks_like_utf8(""));
}

}  // namespace
}  // namespace mk61x::cp1251
