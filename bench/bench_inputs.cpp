#include "bench_inputs.h"

#include <cstdint>
#include <string_view>

#include "base/cp1251.h"
#include "engine/code_table.h"
#include "engine/register_text.h"

namespace mk61x::bench {
namespace {

std::string cp(std::string_view utf8) { return cp1251::from_utf8(utf8).text; }

// A small fixed generator, so every run sees the same texts.
class Choice {
 public:
  std::size_t below(std::size_t n) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::size_t>(state_ >> 33) % n;
  }

 private:
  std::uint64_t state_ = 2024;
};

// One block: П-x1 П-x2 + x-П3 x-П 20 П-x 21 x БП (next) 1 . 5 : KНОП В↑. X stays small
// however many blocks run.
void append_block(std::vector<std::string>& items) {
  for (const char* code : {"61", "62", "10", "43", "4F", "20", "6F", "21", "12", "51"}) items.emplace_back(code);
  items.push_back(std::to_string(items.size() + 1));
  for (const char* code : {"01", "0A", "05", "13", "54", "0E"}) items.emplace_back(code);
}

// Spellings of codes that take no operand, as users type them.
const std::vector<std::string>& plain_spellings() {
  static const std::vector<std::string> spellings = [] {
    std::vector<std::string> out;
    for (const char* s :
         {"ИП0", "П-x1",   "П->х2", "ип3",    "x-П4", "х->П5", "п6",    "КП-x7", "Kx-П8", "кип9", "+",     "-",
          "x",   "*",      ":",     "/",      "<->",  "xy",    "B|",    "В|",    "Cx",    "сх",   "/-/",   "ВП",
          "sin", "Fcos",   "arctg", "корень", "Fx^2", "ln",    "lg",    "exp",   "1/x",   "pi",   "K[x]",  "abs",
          "KЗН", "max",    "xor",   "КСЧ",    "FBx",  "Bx2",   "round", "число", "out",   "in",   "check", "KНОП",
          "В/О", "return", "stop",  "1",      "2",    "3",     "7",     "9",     "0",     ".",    "0E",    "5F"})
      out.push_back(cp(s));
    return out;
  }();
  return spellings;
}

// Spellings of the codes whose next line is a step operand.
const std::vector<std::string>& jump_spellings() {
  static const std::vector<std::string> spellings = [] {
    std::vector<std::string> out;
    for (const char* s : {"БП", "goto", "ПП", "call", "FL0", "цикл1", "L2", "x#0", "Fx>=0", "x<0", "x=0"})
      out.push_back(cp(s));
    return out;
  }();
  return spellings;
}

// "M12" as a label, "m12" as an operand naming it (labels compare without regard to case).
std::string label_name(char letter, std::size_t n) {
  std::string name(1, letter);
  name += std::to_string(n);
  return name;
}

// Labels "M0", "M1", ... about every 8th line; operands name them, or give a step number.
std::vector<std::string> mixed_program_text(std::size_t lines, bool editor) {
  Choice choice;
  std::vector<std::string> out;
  const std::size_t labels = lines / 8;
  std::size_t defined = 0;
  const auto label_here = [&] { return out.size() < 8 * defined ? std::string() : label_name('M', defined++) + ": "; };
  const auto with_label = [&](const std::string& line) { return label_here() + line; };
  while (out.size() < lines) {
    const std::size_t kind = choice.below(10);
    if (kind < 2 && out.size() + 2 <= lines) {
      out.push_back(with_label(jump_spellings()[choice.below(jump_spellings().size())]));
      out.push_back(choice.below(4) == 0 ? std::to_string(choice.below(lines)) : label_name('m', choice.below(labels)));
    } else if (kind == 2 && out.size() + 2 <= lines) {
      out.push_back(with_label(cp(choice.below(2) == 0 ? "x-П" : "ИП")));
      out.push_back(std::to_string(choice.below(1200)));
    } else if (editor && kind == 3) {
      out.push_back(with_label(plain_spellings()[choice.below(plain_spellings().size())]) + cp("  ; шаг ") +
                    std::to_string(out.size()));
    } else if (editor && kind == 4) {
      out.push_back(choice.below(2) == 0 ? "" : cp("; комментарий"));
    } else if (editor && kind == 5) {
      std::string line = label_here();
      line += "! -";
      line += std::to_string(choice.below(1000));
      line += ".25e-";
      line += std::to_string(choice.below(99));
      out.push_back(line);
    } else {
      out.push_back(with_label(plain_spellings()[choice.below(plain_spellings().size())]));
    }
  }
  return out;
}

}  // namespace

const std::vector<std::string>& full_program() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> out;
    while (out.size() < kProgramSteps) append_block(out);
    out.resize(kProgramSteps);
    // The last block may be cut inside a jump; its operand then points at step 12000.
    if (out.back() == "51") out.back() = "54";
    return out;
  }();
  return items;
}

const std::vector<std::string>& full_registers() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> out;
    for (unsigned i = 0; i < kRegisters; ++i) out.push_back(register_text(1.0L + i * 1.37L));
    return out;
  }();
  return items;
}

const std::vector<std::string>& editor_lines() {
  static const std::vector<std::string> lines = mixed_program_text(12000, true);
  return lines;
}

const std::vector<std::string>& assembler_lines() {
  static const std::vector<std::string> lines = mixed_program_text(12000, false);
  return lines;
}

}  // namespace mk61x::bench
