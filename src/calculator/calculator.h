#pragma once
// The calculator both faces drive, the window and the terminal alike, and their one door
// into the core: it stores program text (through the preprocessor and the assembler),
// program lists and register lines, lists them, runs the program from the start values as
// typed into the boxes, and reports how the run ended. It knows nothing of windows:
// "Input" and "Output" go through RunIo.
//
// A run may go on another thread than the one that stores programs and reads the lists:
// the lists are copied in when a run starts and the registers copied out when it ends,
// under a lock, and interrupt() may be called from any thread (and from a signal handler).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/run_request.h"
#include "calculator/warning.h"

namespace mk61x {

// interrupt() is called from signal handlers too.
static_assert(std::atomic<bool>::is_always_lock_free);

// The three columns of the listing: the step number, the code as stored, the mnemonic.
struct ListingColumns {
  bool numbers = true;
  bool mnemonics = true;
  bool codes = false;
};

// How the register view shows each register «name:  value».
struct RegisterViewOptions {
  // Each value read as a number and written back («1.50» shows «1.5», a text that is no
  // number «0») instead of as stored (the window's SCI box unchecked).
  bool normalised = false;
  // Each value without the blanks around it (the write-back gives positive values a space
  // for their sign): the window's editor, whose lines the register store reads back, so that
  // a register file saved from it stores and lists again as the same lines, byte for byte.
  bool trimmed = false;
};

// The register view of a register list: one line «name:  value» per item, handed to `line`
// one after another.
void for_each_register_line(const std::vector<std::string>& registers, const RegisterViewOptions& options,
                            const std::function<void(const std::string&)>& line);
// One line of the register view: register `number` holding `value`.
std::string register_view_line(std::size_t number, std::string_view value, const RegisterViewOptions& options);

class Calculator final {
 public:
  // The machine's limits, as the faces check their input against them.
  static constexpr unsigned kStopStep = 12000;  // the last step: it always holds С/П
  // No program text may prepare more lines (number lines make one per key).
  static constexpr std::size_t kMostPreparedLines = 200'000;

  Calculator();
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // The program transfer at once: the program list is emptied, the editor's lines are
  // prepared, checked and assembled, and their codes become the program. The warnings name
  // the lines that the assembler reads otherwise than their writer most likely meant; they
  // change nothing. `unmapped_by_line` counts, per editor line, the characters that had no
  // Windows-1251 form when the text came in from Unicode.
  struct StoredText {
    // False for a text that makes more steps than any program can use (more than
    // kMostPreparedLines): the program is left empty.
    bool stored = true;
    std::vector<Warning> warnings;
  };
  StoredText store_program_text(std::vector<std::string> editor_lines,
                                std::span<const std::size_t> unmapped_by_line = {});
  // The items are the program list already, one code or operand each, kept as they are.
  // The warnings tell of the lines that held characters without a Windows-1251 form.
  std::vector<Warning> store_program_list(std::vector<std::string> items,
                                          std::span<const std::size_t> unmapped_by_line = {});
  void clear_program();
  std::vector<std::string> program_list() const;
  // How many items the program list holds.
  std::size_t program_size() const;
  // The listing of the program with the chosen columns: one line per step, but for a step
  // whose code has no mnemonic entry, which gives none. The lines go to the prepared line
  // list too, after what it holds.
  struct Listing {
    std::vector<std::string> lines;
    std::size_t steps = 0;  // every step listed, with a line or without
  };
  Listing listing(const ListingColumns& columns);

  // The register transfer: the register list is emptied, then every editor line gives one
  // register, the text after its first ":" (the whole line when it has none), trimmed. The
  // empty last line of a text that ends with a line break gives none. The warnings tell of
  // the lines that held characters without a Windows-1251 form.
  std::vector<Warning> store_registers(std::vector<std::string> editor_lines,
                                       std::span<const std::size_t> unmapped_by_line = {});
  // The items are the register list already, one value text each, kept as they are.
  void store_register_list(std::vector<std::string> items);
  void clear_registers();
  std::vector<std::string> register_list() const;
  // One item of the register list, for a face that shows a long list piece by piece; nothing
  // past its end.
  std::optional<std::string> register_item(std::size_t index) const;
  std::size_t register_list_size() const;
  // The register view: one line «name:  value» per item of the register list.
  std::vector<std::string> register_view(const RegisterViewOptions& options) const;
  // Set by register loading and again by the write-back of each run.
  std::int32_t register_count() const;

  // One press of С/П: the start values are selected from the request's boxes, the
  // program runs to its end (or to the budget, or an interrupt), and the registers are
  // written back. A request made from inside the run (from `io`) asks it to halt instead.
  RunOutcome run(const RunRequest& request, RunIo& io);
  // Halts the run in progress between two codes, as С/П does on the calculator; the next
  // run that starts on the step where it halted goes on exactly there. Any thread. Asked
  // for before a run begins, it halts that run at its first chance.
  void interrupt() { interrupt_requested_.store(true, std::memory_order_relaxed); }
  bool running() const { return running_.load(std::memory_order_acquire); }

  // The value of the latest "Output", kept after the run; nothing before the first.
  std::optional<double> last_output() const;

  // The calculator's parts: the engine and its machine as the last run left them, the
  // preprocessor and the lists. For the calculator's own layer, tests and tools, which
  // include calculator/calculator_core.h to look inside; a face cannot.
  struct Core;
  Core& core() { return *core_; }
  const Core& core() const { return *core_; }

 private:
  class Exchange;
  void poll_interrupt();

  std::unique_ptr<Core> core_;
  std::atomic<bool> running_{false};
  std::atomic<bool> interrupt_requested_{false};
};

}  // namespace mk61x
