// Every text file of the repository that is meant to be UTF-8 (sources, scripts, build files,
// documentation) decodes as UTF-8 and holds no text that was decoded in a wrong code page and
// encoded again ("С/П" gone through cp1251 turns into four other letters). The program's own
// files are Windows-1251 on purpose: the built-in tables, program, register and listing
// files, and the fuzz inputs; pictures are no text at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1251.h"

namespace mk61x::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = MK61X_SOURCE_DIR;

// The program's own file formats, cp1251 by design.
constexpr std::array<std::string_view, 4> kProgramFileExtensions = {".61", ".cod", ".regs", ".listing"};

bool meant_to_be_utf8(const fs::path& relative) {
  const std::string first = relative.begin()->string();
  const std::string extension = relative.extension().string();
  if (first == "resources" && extension == ".txt") return false;
  if (extension == ".png") return false;  // pictures: the documentation's screenshots
  if (relative.string().starts_with("fuzz/corpus/")) return false;
  return std::find(kProgramFileExtensions.begin(), kProgramFileExtensions.end(), extension) ==
         kProgramFileExtensions.end();
}

// The repository's files: what git keeps, without the build folders that .gitignore names.
std::vector<fs::path> repository_files() {
  std::vector<fs::path> files;
  for (auto entry = fs::recursive_directory_iterator(kRoot); entry != fs::recursive_directory_iterator(); ++entry) {
    const fs::path relative = fs::relative(entry->path(), kRoot);
    const std::string name = entry->path().filename().string();
    if (entry->is_directory() &&
        (name == ".git" || (entry.depth() == 0 && (name.starts_with("build") || name == "out")))) {
      entry.disable_recursion_pending();
      continue;
    }
    // A worktree's .git is a file.
    if (entry->is_regular_file() && name != ".git") files.push_back(relative);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The characters of UTF-8 bytes, or nothing at the first byte that is not UTF-8 (a stray or
// missing continuation byte, an overlong form, a surrogate, past U+10FFFF).
std::optional<std::u32string> decode_utf8(std::string_view bytes) {
  std::u32string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) return std::nullopt;
    char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      ch = (ch << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (ch < kSmallest[static_cast<std::size_t>(length)] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
      return std::nullopt;
    }
    text += ch;
    i += static_cast<std::size_t>(length);
  }
  return text;
}

// UTF-8 taken for cp1251 turns a Cyrillic letter's lead byte D0 or D1 into "Р" or "С", and
// the lead byte C2 of the signs « » ° № into "В", and the second byte (80 to BF) into one of
// the code page's signs and rarer letters; taken for Latin-1, the lead bytes C2 and C3 become
// "Â" and "Ã" and the second a character of U+0080 to U+00BF. Where such a pair stands in a
// text, that text went through the wrong code page. A pair whose second letter is "ё" or "Ё"
// is left alone: Russian words begin so ("Сёмга"), and the one letter ("и") and the signs it
// would stand for alone are never all that went wrong in a text.
bool second_byte_in_cp1251(char32_t ch) {
  for (int byte = 0x80; byte <= 0xBF; ++byte) {
    if (cp1251::to_unicode(static_cast<unsigned char>(byte)) == ch) return true;
  }
  return false;
}

std::optional<std::size_t> double_encoded_at(const std::u32string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const char32_t first = text[i];
    const char32_t second = text[i + 1];
    const bool cp1251_lead = first == U'Р' || first == U'С' || first == U'В';
    if (cp1251_lead && second != U'ё' && second != U'Ё' && second_byte_in_cp1251(second)) return i;
    if ((first == U'Â' || first == U'Ã') && second >= 0x80 && second <= 0xBF) return i;
  }
  return std::nullopt;
}

std::size_t line_of(const std::u32string& text, std::size_t position) {
  return 1 + static_cast<std::size_t>(
                 std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(position), U'\n'));
}

// UTF-8 bytes read as cp1251 and written as UTF-8 again, as a wrong editor setting does.
std::string through_cp1251(std::string_view utf8) { return cp1251::to_utf8(utf8); }

TEST(RepositoryText, TheCheckSeesWhatWentThroughAWrongCodePage) {
  const struct {
    std::string utf8;
    bool double_encoded;
  } cases[] = {
      {"press \"С/П\"", false},
      {"ИП0, x-П1, КП4, «name:  value», Ё and ё", false},
      {through_cp1251("press \"С/П\""), true},
      {through_cp1251("indirect stores (КП4)"), true},
      {through_cp1251("ИП0 and x-П1"), true},
      {through_cp1251("as the view shows them («name:  value»)"), true},
      {"Вёрстка и Сёмга", false},
      {"caf\u00C3\u00A9, \u00C2\u00ABname\u00C2\u00BB", true},  // é, « and » through Latin-1
  };
  for (const auto& c : cases) {
    const std::optional<std::u32string> text = decode_utf8(c.utf8);
    ASSERT_TRUE(text) << c.utf8;
    EXPECT_EQ(double_encoded_at(*text).has_value(), c.double_encoded) << c.utf8;
  }
  for (const char* bytes : {"\xD0", "\xC8\xCF", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"}) {
    EXPECT_FALSE(decode_utf8(bytes)) << "not UTF-8";
  }
  EXPECT_EQ(decode_utf8("\xF0\x9F\x98\x80"), std::u32string(1, U'\U0001F600'));
}

TEST(RepositoryText, EveryFileMeantToBeUtf8IsPlainUtf8) {
  const std::vector<fs::path> files = repository_files();
  std::size_t checked = 0;
  for (const fs::path& relative : files) {
    if (!meant_to_be_utf8(relative)) continue;
    ++checked;
    const std::optional<std::u32string> text = decode_utf8(bytes_of(kRoot / relative));
    if (!text) {
      ADD_FAILURE() << relative.string() << ": not UTF-8";
    } else if (const auto at = double_encoded_at(*text)) {
      ADD_FAILURE() << relative.string() << ":" << line_of(*text, *at) << ": text through a wrong code page";
    }
  }
  // The walk found the repository: its sources and its documents.
  EXPECT_GT(checked, 100u);
  EXPECT_TRUE(std::binary_search(files.begin(), files.end(), fs::path("examples/README.md")));
  EXPECT_TRUE(std::binary_search(files.begin(), files.end(), fs::path("src/ui/translations/mk61x_ru.ts")));
}

}  // namespace
}  // namespace mk61x::testing
