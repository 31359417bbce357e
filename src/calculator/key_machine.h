#pragma once
// The calculator's keys pressed one at a time, as on its front panel: the door both faces
// use for manual calculation and for programming key by key.
//
// In АВТ a key's code runs at once on the calculator's own machine, through the same engine
// and operations as a program's codes, and the machine is kept between keys with everything
// in it (the 80-bit stack and registers, Bx, the digit entry, the return stack, the random
// generator), so that 1 then 2 gives 12. A key sequence of codes leaves X, Y, Z, T, Bx, the
// registers and the error as the program of the same codes followed by С/П does. ШГ→ and
// ШГ← move the step counter, В/О sets it to 0, БП NN sets it, С/П runs the program from it,
// ПП runs one code of it. After every key the machine is kept as the next run's
// continuation, so that С/П in the window goes on from exactly there.
//
// In ПРГ each key's code (with its operand) is written into the program at the step
// counter, which moves on; ШГ→ and ШГ← walk the program. A code that does not fit before
// step 12000 is not written.
//
// The boxes a face holds (the step box and the stack boxes) are what the keys act on: a box
// whose text differs from what the key machine last showed there has been typed into, and
// the next key takes it; the others keep the machine's own value, to the last bit.
//
// After an error the display shows "ЕГГОГ"; the next key clears it and acts on the machine
// as the failing code left it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/keys.h"
#include "calculator/run_request.h"

namespace mk61x {

class KeyEntry;

// What the keypad's display shows.
struct KeyDisplay {
  // cp1251. АВТ: X ("5", "1.5 -12"), the number being typed ("12.", "1.5 02"), the operand
  // being typed ("51 4_") or "ЕГГОГ"; ПРГ: the codes of the three steps before the step
  // counter and the counter ("03 0E 02  00003").
  std::string text;
  bool f = false;  // F is waiting for its key
  bool k = false;  // K is waiting for its key
  KeyMode mode = KeyMode::Automatic;
  std::optional<RunError> error;  // set while "ЕГГОГ" shows: why
};

struct KeyResult {
  // The results as a run gives them: the stack and the registers as the machine holds them,
  // `step` the step counter. Stop unless the key's code failed (Error) or a run it started
  // was halted (Interrupted).
  RunOutcome outcome;
  // What the step box and the stack boxes show now (cp1251): a key that ran nothing leaves
  // the stack boxes as they were typed.
  StartValues boxes;
  KeyDisplay display;
  bool program_changed = false;  // ПРГ wrote into the program
  // A key that runs the program (С/П, and ПП in АВТ): the run the face is to start, as С/П
  // starts one, and then hand its outcome to run_done(). Nothing else happens meanwhile.
  std::optional<RunRequest> run;
};

class KeyMachine {
 public:
  // The calculator must outlive the key machine.
  explicit KeyMachine(Calculator& calculator);
  ~KeyMachine();
  KeyMachine(const KeyMachine&) = delete;
  KeyMachine& operator=(const KeyMachine&) = delete;

  // One key. `boxes` holds the boxes' texts, the angle unit, and for a run the breakpoints
  // and the step budget, as a run request from the window holds them. Not while a run goes
  // on (the face waits, or halts the run for С/П).
  KeyResult press(Key key, const RunRequest& boxes, RunIo& io);
  // The end of a run press() asked for.
  KeyResult run_done(const RunOutcome& outcome);
  // press(), and for a key that runs the program the run and run_done(), on this thread.
  KeyResult press_and_run(Key key, const RunRequest& boxes, RunIo& io);

  // A run the key machine did not ask for (the window's own С/П) has ended: the next key
  // goes on with the machine as that run left it, the entry and the return stack too.
  void run_ended(const RunOutcome& outcome);

  // The display and the results as they are, before any key.
  KeyResult now(const RunRequest& boxes) const;
  KeyMode mode() const;
  // The mode a session restores, as F ВП or F /-/ would set it.
  void set_mode(KeyMode mode);

 private:
  std::uint16_t step_of(const std::string& box) const;
  RunRequest request_of(const RunRequest& boxes) const;
  bool take_typed_boxes(const RunRequest& boxes, RunIo& io);
  KeyResult write(std::uint16_t code, std::optional<std::string> operand, const RunRequest& boxes);
  KeyResult run_code(std::uint16_t code, std::optional<std::uint32_t> operand, const RunRequest& boxes, RunIo& io);
  KeyResult program_run(const RunRequest& boxes, std::uint64_t budget);
  KeyResult moved_to(std::uint16_t step, const RunRequest& boxes);
  KeyResult after_run(RunOutcome outcome);
  void keep_step_in_machine();
  KeyDisplay display() const;

  Calculator& calculator_;
  std::unique_ptr<KeyEntry> entry_;
  std::uint16_t step_ = 0;
  StartValues shown_;  // what the boxes were last given
  std::optional<RunError> error_;
  bool one_step_ = false;  // the run asked for is ПП's
  // The registers as a run of the window wrote them back, until the next key takes up the
  // machine that run left.
  std::optional<std::vector<std::string>> left_by_run_;
};

}  // namespace mk61x
