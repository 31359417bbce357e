#pragma once
// The calculator's state as a file both faces read and write (docs/state-file.md): a
// versioned JSON object of sections. The calculator's own sections hold the machine exactly
// (every 80-bit value as its bits and as text, the stack, Bx, the step, the return stack, the
// entry state, the random generator's state, a halted run's place), the program (its codes
// and the text they were stored from) and the register list. Every other section belongs to
// a face (the window's editors and controls) and is carried through as it stands.
//
// A state file is read whole and checked before anything changes: a newer version, text that
// is no JSON, and an impossible value are refused with a message naming the field.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/run_request.h"

namespace mk61x {

class Calculator;

// The version this build writes, and the newest it reads.
inline constexpr int kStateVersion = 1;

// A face's sections, by name: each a JSON value as its UTF-8 text.
using StateSections = std::map<std::string, std::string>;

// The state file's text (UTF-8 JSON) for the calculator as it is now, with the face's
// `sections` after the calculator's own. A face section named as one of the calculator's is
// left out.
std::string state_file_text(const Calculator& calculator, const StateSections& sections = {});

class StateFile {
 public:
  struct Read;
  // Reads and checks a state file's text; nothing is applied yet.
  static Read read(std::string_view text);
  // The calculator's state as it is now, copied out on the calculator's own thread (not
  // during a run), to be written anywhere: text() may go on another thread.
  static StateFile of(const Calculator& calculator);
  // The state file's text of this state, with `sections` after the calculator's own.
  std::string text(const StateSections& sections = {}) const;

  StateFile(StateFile&&) noexcept;
  StateFile& operator=(StateFile&&) noexcept;
  ~StateFile();

  // The calculator := the state: machine, program, registers. A section the file lacks
  // leaves that part as a first start has it.
  void apply_to(Calculator& calculator) const;

  // Every section that is none of the calculator's, as it stands in the file.
  const StateSections& face_sections() const;
  // The angle unit of the run the machine was left by: where a face has no choice of its own.
  AngleUnit angle() const;
  // The step and the stack a run takes for an empty box, as the boxes show them.
  StartValues start_values() const;
  // The text the program was stored from (cp1251 lines), when it was stored from text.
  const std::optional<std::vector<std::string>>& program_text() const;

  // What the file holds, inside the calculator.
  struct Content;

 private:
  explicit StateFile(std::unique_ptr<Content> content);
  std::unique_ptr<Content> content_;
};

struct StateFile::Read {
  std::optional<StateFile> file;  // set when the text is a state file this build can take
  std::string error;              // otherwise: "machine.halted.return_pointer: ...", in one line
};

}  // namespace mk61x
