#pragma once
// The calculator both faces drive, the window and the terminal alike: it stores program
// text (through the preprocessor and the assembler), program lists and register lines,
// runs the program from the start values as typed into the boxes, and reports how the run
// ended. It knows nothing of windows: "Input" and "Output" go through RunIo.
//
// A run may go on another thread than the one that stores programs and reads the lists:
// the lists are copied in when a run starts and the registers copied out when it ends,
// under a lock, and interrupt() may be called from any thread (and from a signal handler).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "asm/alias_table.h"
#include "asm/text_warning.h"
#include "base/list_object.h"
#include "calculator/run_request.h"
#include "engine/engine_container.h"
#include "text/text_preprocessor.h"

namespace mk61x {

// interrupt() is called from signal handlers too.
static_assert(std::atomic<bool>::is_always_lock_free);

class Calculator final : private EngineListener {
 public:
  Calculator();
  ~Calculator() override;
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // The program transfer at once: the program list is emptied, the editor's lines are
  // prepared, checked and assembled, and their codes become the program. The warnings name
  // the lines that the assembler reads otherwise than their writer most likely meant; they
  // change nothing. `unmapped_by_line` counts, per editor line, the characters that had no
  // Windows-1251 form when the text came in from Unicode.
  struct StoredText {
    // False for a text that makes more steps than any program can use (more than
    // kMaxPreparedLines): the program is left empty.
    bool stored = true;
    std::vector<TextWarning> warnings;
  };
  StoredText store_program_text(std::vector<std::string> editor_lines,
                                std::span<const std::size_t> unmapped_by_line = {});
  // The items are the program list already, one code or operand each, kept as they are.
  void store_program_list(std::vector<std::string> items);
  void clear_program();
  std::vector<std::string> program_list() const;

  // The register transfer: the register list is emptied, then every editor line gives one
  // register, the text after its first ":" (the whole line when it has none), trimmed. The
  // empty last line of a text that ends with a line break gives none.
  void store_registers(const std::vector<std::string>& editor_lines);
  // The items are the register list already, one value text each, kept as they are.
  void store_register_list(std::vector<std::string> items);
  void clear_registers();
  std::vector<std::string> register_list() const;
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

  // The value of the latest "Output", kept after the run; empty before the first.
  TData last_output() const;

  // The prepared lines of the last program text, which the listing also appends to.
  StringList& prepared_lines() { return preprocessor_.prepared_lines(); }
  TextPreprocessor& preprocessor() { return preprocessor_; }
  // The check of the text just prepared: its warnings, before the assembler's walk.
  std::vector<TextWarning> check_prepared_text(std::span<const std::size_t> unmapped_by_line) const;

  // The engine and its machine as the last run left them, for tests and tools.
  const THIOrv61& engine() const { return container_.engine(); }

 private:
  void cell_stored(StartCell cell, const TData& value) override;
  void output(double x) override;
  void poll_interrupt();

  EngineContainer container_;
  TextPreprocessor preprocessor_;
  const AliasTable& alias_table_ = AliasTable::builtin();
  mutable std::mutex lists_;  // program_, registers_, register_count_ and last_output_
  std::vector<std::string> program_;
  std::vector<std::string> registers_;
  std::int32_t register_count_ = 0;
  TData last_output_;
  RunIo* io_ = nullptr;  // while a run goes on
  std::atomic<bool> running_{false};
  std::atomic<bool> interrupt_requested_{false};
};

}  // namespace mk61x
