/*
 * Turns the debugger's commands into run requests and reports how each run ended. A step records
 * its kind in action_ and hands run_control_ a function that sets the one field making the run a
 * step; the hook installed in the constructor adds the listing's conditions and watches, the
 * history and the trace. When the run finishes, finished() words the status from the outcome,
 * action_ and conditions_. Stepping back makes no run: it works on the calculator directly.
 */
#include "ui/debugger.h"

#include <QListWidget>
#include <QPushButton>

#include "calculator/calculator.h"
#include "calculator/debugging.h"
#include "ui/calculator_view.h"
#include "ui/debugger_window.h"
#include "ui/editor_marks.h"
#include "ui/listing_marks.h"
#include "ui/main_window.h"
#include "ui/paper_tape.h"
#include "ui/qt_text.h"
#include "ui/run_control.h"

namespace mk61x::ui {

// feed_ is declared before window_ in the class and so is built first; the window takes a
// reference to it here.
Debugger::Debugger(Calculator& calculator, MainWindow& window, CalculatorView& view, RunControl& run_control,
                   EditorMarks& editor_marks)
    : QObject(&window),
      calculator_(calculator),
      main_(window),
      view_(view),
      run_control_(run_control),
      editor_marks_(editor_marks),
      window_(new DebuggerWindow(feed_, &window)) {
  run_control_.shape_every_request = [this](RunRequest& request) { shape(request); };
  run_control_.worker().on_code = [this](const TracedCode& code) { feed_.add(code); };
  connect(&run_control_, &RunControl::run_finished, this, &Debugger::finished);
  // The failing line stays marked in the editor as long as in the listing.
  connect(&view_, &CalculatorView::error_blinker_stop_requested, this, [this] { editor_marks_.clear_error(); });
  connect(window_->tape_check(), &QCheckBox::toggled, this, [this] { window_->tape().refresh(); });
}

void Debugger::shape(RunRequest& request) {
  const ListingMarks& marks = view_.listing_marks();
  conditions_.clear();
  // A step with a condition leaves the plain breakpoints, so that it is requested only as a
  // conditional break. conditions_ keeps the user's wording for the status line, beside the cp1251
  // text that goes into the request.
  for (const auto& [step, condition] : marks.conditions()) {
    request.breakpoints.erase(step);
    request.conditional_breaks.push_back({step, to_cp1251(condition)});
    conditions_ << condition;
  }
  for (const auto& [reg, line] : marks.watches()) request.watches.push_back(reg);
  request.keep_history = window_->history_on();
  // A trace the request already asks for stays on even with the tape off.
  request.trace = request.trace || window_->tape_on();
}

void Debugger::show_window() { window_->show_beside(main_); }

void Debugger::start(DebugAction action, const std::function<void(RunRequest&)>& shape_more) {
  // Leaving before action_ changes matters: finished() still needs the kind of the run under way.
  if (run_control_.running()) return;
  show_window();
  action_ = action;
  run_control_.run_shaped(shape_more);
}

void Debugger::step_over() {
  start(DebugAction::StepOver, [](RunRequest& request) { request.step_over = true; });
}

void Debugger::step_into() {
  start(DebugAction::StepInto, [](RunRequest& request) { request.step_budget = 1; });
}

void Debugger::step_out() {
  start(DebugAction::StepOut, [](RunRequest& request) { request.until_return = true; });
}

void Debugger::run_to_selected_line() {
  const int row = main_.controls().listing_box->currentRow();
  // currentRow() is -1 when no line is selected. Otherwise the row number serves as the step
  // number: row 12 runs to step 12.
  if (row < 0) return;
  // Selecting the line put its step into the step box; the run goes on from where the
  // calculator is instead.
  const std::string from = std::to_string(held_step(calculator_));
  start(DebugAction::RunTo, [row, from](RunRequest& request) {
    request.run_to = static_cast<unsigned>(row);
    request.start.step = from;
  });
}

// Clicks the main window's run button, so F5 takes the same path as the button, and a disabled
// button ignores it.
void Debugger::continue_run() {
  show_window();
  action_ = DebugAction::Run;
  main_.controls().run_button->click();
}

void Debugger::step_back() {
  if (run_control_.running()) return;
  show_window();
  // The qualified name is needed: inside the class, step_back alone means this method.
  const std::optional<RunOutcome> back = mk61x::step_back(calculator_);
  if (!back) {
    window_->set_status(nothing_to_step_back_text(window_->history_on()));
    return;
  }
  view_.show_run_end(*back);
  // Counted after the step was taken back, so the number is what remains.
  const std::size_t kept = history_size(calculator_);
  window_->set_status(
      step_back_text(back->step, source_line_of_step(calculator_, static_cast<unsigned>(back->step)), kept));
  window_->show_history_count(kept);
}

void Debugger::finished() {
  const RunOutcome& outcome = run_control_.last_outcome();
  window_->set_status(
      stop_text(outcome, action_, source_line_of_step(calculator_, static_cast<unsigned>(outcome.step)), conditions_));
  window_->show_history_count(history_size(calculator_));
  if (window_->tape_on()) window_->tape().refresh();
  editor_marks_.clear_error();
  if (outcome.error && outcome.error->line) {
    const RunError& e = *outcome.error;
    editor_marks_.mark_error(static_cast<int>(*e.line), CalculatorView::error_description(e));
  }
  // Back to Run, so that a run not started by a debugger step is not reported as one.
  action_ = DebugAction::Run;
}

}  // namespace mk61x::ui
