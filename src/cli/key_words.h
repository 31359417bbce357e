#pragma once
// The words mk61x-cli keys reads as the calculator's keys: each key's spellings, matched as
// written (UTF-8, before any conversion to Windows-1251), Latin letters in any case.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/keys.h"

namespace mk61x::cli {

struct KeyWordRow {
  Key key;
  std::vector<std::string_view> words;
};

// Every key with its words, in the order --help lists them.
std::span<const KeyWordRow> key_word_rows();

std::optional<Key> key_of_word(std::string_view word);

// The keys of a text, its words separated by blanks and line ends; or, for the first word
// that names no key, what is wrong with it and where: «unknown key "ПX" (word 3)», with the
// line for a text of several lines «...: line 2, word 5».
struct KeysOfText {
  std::vector<Key> keys;
  std::optional<std::string> error;
};
KeysOfText keys_of_text(std::string_view utf8_text);

}  // namespace mk61x::cli
