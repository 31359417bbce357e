#pragma once
// The calculator's thirty keys, in the order of its front panel: six rows of five, from the
// top left. Each key has a main meaning, one after F and one after K (key_machine.h).
#include <array>
#include <cstddef>
#include <cstdint>

namespace mk61x {

enum class Key : std::uint8_t {
  // F; ШГ→ (F x<0); ШГ← (F x=0); В/О (F x≥0); С/П (F x≠0)
  F,
  StepForward,
  StepBack,
  Return,
  RunStop,
  // K; П→x (F L0); x→П (F L1); БП (F L2); ПП (F L3)
  K,
  Recall,
  Store,
  Goto,
  Call,
  // 7 (sin); 8 (cos); 9 (tg); − (√); ÷ (1/x)
  Digit7,
  Digit8,
  Digit9,
  Minus,
  Divide,
  // 4 (arcsin); 5 (arccos); 6 (arctg); + (π); × (x²)
  Digit4,
  Digit5,
  Digit6,
  Plus,
  Times,
  // 1 (eˣ); 2 (lg); 3 (ln); ↔ (xʸ); В↑ (Bx)
  Digit1,
  Digit2,
  Digit3,
  Swap,
  Enter,
  // 0 (10ˣ); . (the stack rotation); /-/ (АВТ); ВП (ПРГ); Cx (the prefix cancel)
  Digit0,
  Point,
  ChangeSign,
  Exponent,
  ClearX,
};

// The two modes: each key acts at once (АВТ), or each key's code is written at the step
// counter, which moves on (ПРГ).
enum class KeyMode : std::uint8_t { Automatic, Programming };

inline constexpr std::size_t kKeyRows = 6;
inline constexpr std::size_t kKeyColumns = 5;
inline constexpr std::size_t kKeyCount = kKeyRows * kKeyColumns;

// Every key, in panel order.
inline constexpr std::array<Key, kKeyCount> kKeys = [] {
  std::array<Key, kKeyCount> keys{};
  for (std::size_t i = 0; i < kKeyCount; ++i) keys[i] = static_cast<Key>(i);
  return keys;
}();

}  // namespace mk61x
