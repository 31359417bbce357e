#pragma once
// A warning about a file a face stored: a line of it, as the user wrote it, that the
// calculator reads otherwise than the user most likely meant. Each kind has a stable id and
// an English text made from a template and the pieces it names; a face that speaks another
// language translates the template by the id and fills it with the same pieces.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x {

struct Warning {
  std::size_t line;               // 1-based
  std::string_view id;            // "undefined_label": snake_case ASCII, never changed once given
  std::vector<std::string> args;  // the pieces, cp1251, for %1, %2, ... of the kind's template
  std::string text;               // the English text, cp1251

  bool operator==(const Warning&) const = default;
};

// How many warnings `warnings` stand for: a "more_warnings" warning at the end of a long list
// counts the ones it leaves untold.
std::size_t warning_total(const std::vector<Warning>& warnings);

// `text_template` (cp1251) with every %n (n from 1 to 9) replaced by the warning's piece n; a
// %n without its piece is left as it stands.
std::string fill_pieces(std::string_view text_template, const Warning& warning);

}  // namespace mk61x
