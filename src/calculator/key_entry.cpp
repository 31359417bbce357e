#include "calculator/key_entry.h"

#include <array>
#include <utility>

#include "calculator/value_texts.h"
#include "engine/code_table.h"

namespace mk61x {
namespace {

// What a key means on one layer.
enum class Meaning : std::uint8_t {
  None,
  Code,         // the code, at once
  Family,       // the family's first code; a register key completes it
  AddressCode,  // the code; two digits complete its address
  PrefixF,
  PrefixK,
  Hex,  // K F: two hexadecimal digits make the code
  StepForward,
  StepBack,
  Return,   // В/О: in ПРГ its code 52
  RunStop,  // С/П: in ПРГ its code 50
  Goto,     // БП: an address in both modes, in ПРГ the code 51
  Call,     // ПП: in ПРГ the code 53 with an address, in АВТ one step
  Automatic,
  Programming,
  CancelPrefix,
};

struct Layer {
  Meaning meaning = Meaning::None;
  std::uint16_t code = 0;
};

struct KeyRow {
  Layer main, f, k;
  // The key as a digit: 0-9 for the digit keys; 10-14 (a-e) for . /-/ ВП Cx В↑ as register
  // keys and hexadecimal digits; 15 for F as the hexadecimal digit F.
  std::int8_t value = -1;
};

constexpr Layer code(std::uint16_t c) { return {Meaning::Code, c}; }
constexpr Layer family(std::uint16_t c) { return {Meaning::Family, c}; }
constexpr Layer address(std::uint16_t c) { return {Meaning::AddressCode, c}; }
constexpr Layer act(Meaning m) { return {m, 0}; }
constexpr Layer kNothing{};

// The front panel, by Key: main layer, F layer, K layer.
constexpr std::array<KeyRow, kKeyCount> kRows = {{
    {act(Meaning::PrefixF), kNothing, act(Meaning::Hex), 15},  // F
    {act(Meaning::StepForward), address(0x5C), family(0xC0)},  // ШГ→: F x<0, K x<0
    {act(Meaning::StepBack), address(0x5E), family(0xE0)},     // ШГ←: F x=0, K x=0
    {act(Meaning::Return), address(0x59), family(0x90)},       // В/О: F x≥0, K x≥0
    {act(Meaning::RunStop), address(0x57), family(0x70)},      // С/П: F x≠0, K x≠0
    {act(Meaning::PrefixK), kNothing, kNothing},               // K
    {family(0x60), address(0x5D), family(0xD0)},               // П→x: F L0, K П→x
    {family(0x40), address(0x5B), family(0xB0)},               // x→П: F L1, K x→П
    {act(Meaning::Goto), address(0x58), family(0x80)},         // БП: F L2, K БП
    {act(Meaning::Call), address(0x5A), family(0xA0)},         // ПП: F L3, K ПП
    {code(0x07), code(0x1C), code(0x34), 7},                   // 7: sin, [x]
    {code(0x08), code(0x1D), code(0x35), 8},                   // 8: cos, {x}
    {code(0x09), code(0x1E), code(0x36), 9},                   // 9: tg, max
    {code(0x11), code(0x21), code(0x27)},                      // −: √, K−
    {code(0x13), code(0x23), code(0x29)},                      // ÷: 1/x, K÷
    {code(0x04), code(0x19), code(0x31), 4},                   // 4: arcsin, |x|
    {code(0x05), code(0x1A), code(0x32), 5},                   // 5: arccos, ЗН
    {code(0x06), code(0x1B), code(0x33), 6},                   // 6: arctg, °′
    {code(0x10), code(0x20), code(0x26)},                      // +: π, °→
    {code(0x12), code(0x22), code(0x28)},                      // ×: x², K×
    {code(0x01), code(0x16), code(0x55), 1},                   // 1: eˣ, K1
    {code(0x02), code(0x17), code(0x56), 2},                   // 2: lg, K2
    {code(0x03), code(0x18), code(0x30), 3},                   // 3: ln, °′″
    {code(0x14), code(0x24), code(0x2A)},                      // ↔: xʸ, °′″→
    {code(0x0E), code(0x0F), code(0x3B), 14},                  // В↑: Bx, СЧ
    {code(0x00), code(0x15), code(0x54), 0},                   // 0: 10ˣ, НОП
    {code(0x0A), code(0x25), code(0x37), 10},                  // .: the rotation, ∨
    {code(0x0B), act(Meaning::Automatic), code(0x38), 11},     // /-/: АВТ, ∧
    {code(0x0C), act(Meaning::Programming), code(0x39), 12},   // ВП: ПРГ, ⊕
    {code(0x0D), act(Meaning::CancelPrefix), code(0x3A), 13},  // Cx: CF, ИНВ
}};

const KeyRow& row_of(Key key) { return kRows[static_cast<std::size_t>(key)]; }

bool decimal_digit(const KeyRow& row) { return row.value >= 0 && row.value <= 9; }
bool register_key(const KeyRow& row) { return row.value >= 0 && row.value <= 14; }

constexpr std::size_t kMostOperandDigits = 5;
constexpr std::size_t kAddressDigits = 2;
constexpr std::size_t kHexDigits = 2;

// The family's first code to its F column: the widened form, whose operand follows it.
constexpr std::uint16_t kWidenedColumn = 0x0F;

KeyCommand act_of(KeyCommand::Act act) {
  KeyCommand command;
  command.act = act;
  return command;
}

}  // namespace

KeyCommand KeyEntry::complete(std::uint16_t code, std::optional<std::uint32_t> operand) {
  const bool sets_step = goto_;
  wait_ = Wait::Key;
  goto_ = false;
  KeyCommand command = act_of(sets_step ? KeyCommand::Act::Goto : KeyCommand::Act::Code);
  command.code = code;
  command.operand = operand;
  command.operand_digits = std::exchange(digits_, {});
  return command;
}

KeyCommand KeyEntry::wait_for(Wait wait, std::uint16_t code) {
  wait_ = wait;
  code_ = code;
  digits_.clear();
  return {};
}

KeyCommand KeyEntry::press(Key key) {
  using Act = KeyCommand::Act;
  const KeyRow& row = row_of(key);
  switch (wait_) {
    case Wait::Register:
      if (key == Key::F) return wait_for(Wait::Operand, static_cast<std::uint16_t>(code_ + kWidenedColumn));
      if (register_key(row)) return complete(static_cast<std::uint16_t>(code_ + row.value), std::nullopt);
      return {};
    case Wait::Address:
      if (key == Key::F && digits_.empty()) return wait_for(Wait::Operand, code_);
      if (!decimal_digit(row)) return {};
      digits_ += static_cast<char>('0' + row.value);
      if (digits_.size() == kAddressDigits) return complete(code_, static_cast<std::uint32_t>(std::stoul(digits_)));
      return {};
    case Wait::Operand:
      if (decimal_digit(row) && digits_.size() < kMostOperandDigits) digits_ += static_cast<char>('0' + row.value);
      if (key == Key::Enter && !digits_.empty())
        return complete(code_, static_cast<std::uint32_t>(std::stoul(digits_)));
      return {};
    case Wait::Hex: {
      if (row.value < 0) return {};
      digits_ += "0123456789ABCDEF"[row.value];
      if (digits_.size() < kHexDigits) return {};
      const auto code = static_cast<std::uint16_t>(std::stoul(digits_, nullptr, 16));
      if (loads_operand(code)) return wait_for(Wait::Operand, code);
      return complete(code, std::nullopt);
    }
    case Wait::Key: break;
  }

  const Layer& layer = prefix_ == Prefix::F ? row.f : prefix_ == Prefix::K ? row.k : row.main;
  if (layer.meaning == Meaning::None) return {};
  prefix_ = Prefix::None;
  const bool automatic = mode_ == KeyMode::Automatic;
  switch (layer.meaning) {
    case Meaning::None:
    case Meaning::CancelPrefix: return {};
    case Meaning::PrefixF: prefix_ = Prefix::F; return {};
    case Meaning::PrefixK: prefix_ = Prefix::K; return {};
    case Meaning::Code: return complete(layer.code, std::nullopt);
    case Meaning::Family: return wait_for(Wait::Register, layer.code);
    case Meaning::AddressCode: return wait_for(Wait::Address, layer.code);
    case Meaning::Hex: return wait_for(Wait::Hex, 0);
    case Meaning::StepForward: return act_of(Act::StepForward);
    case Meaning::StepBack: return act_of(Act::StepBack);
    case Meaning::Return: return automatic ? act_of(Act::Return) : complete(0x52, std::nullopt);
    case Meaning::RunStop: return automatic ? act_of(Act::RunStop) : complete(0x50, std::nullopt);
    case Meaning::Goto:
      wait_for(Wait::Address, 0x51);
      goto_ = automatic;
      return {};
    case Meaning::Call: return automatic ? act_of(Act::StepOne) : wait_for(Wait::Address, 0x53);
    case Meaning::Automatic: mode_ = KeyMode::Automatic; return act_of(Act::Mode);
    case Meaning::Programming: mode_ = KeyMode::Programming; return act_of(Act::Mode);
  }
  return {};
}

std::string KeyEntry::pending() const {
  switch (wait_) {
    case Wait::Key: return {};
    case Wait::Register: return std::string(1, "0123456789ABCDEF"[code_ >> 4]) + "_";
    case Wait::Address:
    case Wait::Operand: return code_text(code_) + " " + digits_ + "_";
    case Wait::Hex: return digits_ + "_";
  }
  return {};
}

}  // namespace mk61x
