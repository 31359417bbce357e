/*
 * Holds back a run until the first obstacle found, a store, a text still going in or unstored
 * register lines, has cleared, then calls the caller's continuation.
 */
#include "ui/run_gate.h"

#include <QPlainTextEdit>
#include <utility>

#include "ui/engine_transfers.h"
#include "ui/paced_editor.h"

namespace mk61x::ui {

RunGate::RunGate(EngineTransfers& transfers, QPlainTextEdit& register_editor)
    : QObject(&transfers), transfers_(transfers), register_editor_(register_editor) {}

bool RunGate::ready(std::function<void()> resume) {
  if (waiting_) return false;
  PacedEditor& registers = PacedEditor::of(register_editor_);
  if (!transfers_.storing() && !registers.busy() && !transfers_.registers_edited()) return true;
  waiting_ = true;
  auto go_on = [this, resume = std::move(resume)] {
    // Cleared before the continuation is called, so that a continuation that asks the gate again
    // is not turned away by its own wait.
    waiting_ = false;
    resume();
  };
  if (transfers_.storing()) {
    transfers_.when_stored(std::move(go_on));
  } else if (registers.busy()) {
    registers.when_idle(std::move(go_on));
  } else {
    transfers_.store_registers(std::move(go_on));
  }
  return false;
}

}  // namespace mk61x::ui
