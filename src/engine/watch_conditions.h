#pragma once
// What a debugger may ask of a run besides a plain breakpoint: a condition on a breakpoint
// («X=0», «R5>100», «Rb<=1E-3»), which halts the run there only while it holds, and the
// register a watch follows. Texts are cp1251, as the core holds them: "≠" arrives as the
// code page spells it, "#".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/machine.h"

namespace mk61x {

// X, Y or a register R0 to R1200.
struct WatchedValue {
  enum class Kind : std::uint8_t { X, Y, Register } kind = Kind::X;
  unsigned reg = 0;
  long double of(const Machine& m) const;
};

enum class Comparison : std::uint8_t { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// VALUE OP NUMBER, the number read by the text-to-number rule once it is well formed.
struct WatchCondition {
  WatchedValue value;
  Comparison comparison = Comparison::Equal;
  long double number = 0;

  bool holds(const Machine& m) const;
};

// «R5», «Ra» to «Re» (R10 to R14), «R15» to «R1200», the R in either case; nothing for any
// other text.
std::optional<unsigned> parse_register_name(std::string_view text);

// A condition as the user writes it, blanks around its parts allowed; nothing when it is no
// condition.
std::optional<WatchCondition> parse_watch_condition(std::string_view text);

}  // namespace mk61x
