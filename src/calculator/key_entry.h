#pragma once
// The keys as the calculator reads them before anything acts: the prefixes F and K, the two
// modes, and the operand a key waits for. Each press either waits for more or completes a
// command: a code with its operand, or an act on the step counter or the mode.
//
// Operands: after x→П, П→x or a K family (K С/П, K БП, K В/О, K ПП, K x→П, K ШГ→, K П→x,
// K ШГ←) one register key completes the code: 0-9 for R0-R9, . /-/ ВП Cx В↑ for Ra-Re.
// After БП, ПП (in ПРГ), F x<0, F x=0, F x≥0, F x≠0 and F L0-L3, two digit keys complete
// the address. The widened forms start with F after the key that takes the operand: F, the
// decimal digits (five at most), then В↑, which ends the operand and does nothing else; the
// register forms then become the code of the family's F column (x→П F 1 5 В↑ is 4F with
// operand 15, K x→П F 2 0 В↑ is BF with operand 20). K F and two hexadecimal digits enter
// any code, the digits keyed as 0-9 and . /-/ ВП Cx В↑ F for A-F (K F 5 F is 5F, "Output");
// a code whose next cell is its operand then takes that operand as digits ended by В↑.
// A key that means nothing where it is pressed does nothing: the prefix or the operand
// still waits.
#include <cstdint>
#include <optional>
#include <string>

#include "calculator/keys.h"

namespace mk61x {

enum class Prefix : std::uint8_t { None, F, K };

struct KeyCommand {
  enum class Act : std::uint8_t {
    None,         // the key waits for more, or means nothing here
    Code,         // `code`, and `operand` where one follows it
    StepForward,  // ШГ→
    StepBack,     // ШГ←
    Return,       // В/О in АВТ: the step counter to 0
    RunStop,      // С/П in АВТ: the program runs from the step counter
    StepOne,      // ПП in АВТ: one code of the program runs
    Goto,         // БП NN in АВТ: the step counter to `operand`
    Mode,         // F /-/ or F ВП: the mode is set
  };
  Act act = Act::None;
  std::uint16_t code = 0;
  std::optional<std::uint32_t> operand;
  std::string operand_digits;  // the operand as its digits were typed ("08")
};

class KeyEntry {
 public:
  KeyCommand press(Key key);

  KeyMode mode() const { return mode_; }
  // A mode restored (a session's): no prefix or operand waits.
  void set_mode(KeyMode mode) {
    *this = KeyEntry();
    mode_ = mode;
  }
  Prefix prefix() const { return prefix_; }
  // The operand being typed, as the display shows it: "4_" after x→П, "51 4_" after БП 4,
  // "4F 15_" after x→П F 1 5, "5_" after K F 5; empty when no operand is waited for.
  std::string pending() const;

 private:
  enum class Wait : std::uint8_t { Key, Register, Address, Operand, Hex };

  KeyCommand complete(std::uint16_t code, std::optional<std::uint32_t> operand);
  KeyCommand wait_for(Wait wait, std::uint16_t code);

  KeyMode mode_ = KeyMode::Automatic;
  Prefix prefix_ = Prefix::None;
  Wait wait_ = Wait::Key;
  std::uint16_t code_ = 0;  // Register: the family's first code; Address, Operand: the code
  bool goto_ = false;       // the address is БП's in АВТ: it sets the step counter
  std::string digits_;      // the operand's digits typed so far
};

}  // namespace mk61x
