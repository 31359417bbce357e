/*
 * Builds the window's parts over one calculator and connects them. The main window comes first
 * because the others work on its controls, then the view and the run control, which the debugger
 * and the keypad take as well. The constructor's body then routes the signals: the view starts and
 * stops the blinker, the run control clears and fills the status line, and the file buttons report
 * loads and saves to the title and the transfers.
 */
#include "ui/window_face.h"

#include <QPlainTextEdit>
#include <functional>

#include "ui/calculator_view.h"
#include "ui/clock.h"
#include "ui/debugger.h"
#include "ui/debugger_keys.h"
#include "ui/engine_transfers.h"
#include "ui/error_blinker.h"
#include "ui/file_buttons.h"
#include "ui/keypad.h"
#include "ui/listing_clipboard.h"
#include "ui/listing_marks.h"
#include "ui/listing_menu.h"
#include "ui/main_window.h"
#include "ui/run_control.h"
#include "ui/run_gate.h"
#include "ui/status_line.h"
#include "ui/window_title.h"

namespace mk61x::ui {

// Members are initialised in the order the class declares them, whatever the order here, so a part
// must be declared after those it is given: the run gate after the transfers, the debugger after
// the transfers and the run control.
WindowFace::WindowFace(Calculator& calculator)
    : window_(std::make_unique<MainWindow>()),
      view_(new CalculatorView(calculator, *window_)),
      error_blinker_(new ErrorBlinker(*window_->controls().banner_label, window_.get())),
      run_control_(std::make_unique<RunControl>(calculator, *window_, *view_)),
      clock_(new Clock(*window_->controls().clock_label, &QTime::currentTime, window_.get())),
      file_buttons_(new FileButtons(*window_)),
      transfers_(new EngineTransfers(calculator, *window_, *view_, *error_blinker_)),
      run_gate_(new RunGate(*transfers_, *window_->controls().register_editor)),
      status_line_(new StatusLine(*window_->controls().hint_label)),
      title_(new WindowTitle(*window_, *window_->controls().program_editor)),
      debugger_(new Debugger(calculator, *window_, *view_, *run_control_, transfers_->marks())),
      keypad_(new Keypad(calculator, *window_, *view_, *run_control_)) {
  // No member keeps these three, as nothing in this class calls them later.
  new ListingClipboard(*window_);
  new DebuggerKeys(*debugger_, *window_);
  new ListingMenu(*window_->controls().listing_box, view_->listing_marks(), *debugger_);
  QObject::connect(view_, &CalculatorView::error_blinker_start_requested, error_blinker_, &ErrorBlinker::start);
  QObject::connect(view_, &CalculatorView::error_blinker_stop_requested, error_blinker_, &ErrorBlinker::stop);
  // The gate receives the function that resumes a held run, and its answer goes back to the run
  // control.
  run_control_->set_before_run([this](std::function<void()> resume) { return run_gate_->ready(std::move(resume)); });
  QObject::connect(run_control_.get(), &RunControl::run_started, status_line_, &StatusLine::clear);
  // The program's size is asked when the run ends, not now, so it fits the program of that moment.
  // `calculator` refers to the caller's object, so the lambda can use it after the constructor has
  // returned.
  QObject::connect(run_control_.get(), &RunControl::run_finished, status_line_, [this, &calculator] {
    status_line_->show_run_end(run_control_->last_outcome(), calculator.program_size());
  });
  QPlainTextEdit* program_editor = window_->controls().program_editor;
  QPlainTextEdit* register_editor = window_->controls().register_editor;
  // Both editors report through one signal; comparing the pointers tells which one was loaded.
  QObject::connect(file_buttons_, &FileButtons::editor_loaded, title_,
                   [this, program_editor, register_editor](QPlainTextEdit* editor, const QString& name) {
                     if (editor == program_editor) title_->set_file(name);
                     // A register file loaded is text the calculator does not hold yet: the next run takes it.
                     if (editor == register_editor) transfers_->set_registers_edited();
                   });
  // A save changes no text, so only the title hears of it and the registers are not marked as
  // edited.
  QObject::connect(file_buttons_, &FileButtons::editor_saved, title_,
                   [this, program_editor](QPlainTextEdit* editor, const QString& name) {
                     if (editor == program_editor) title_->set_file(name);
                   });
}

// Defined here because the unique_ptr members need the complete types of MainWindow and RunControl
// to delete them.
WindowFace::~WindowFace() = default;

void WindowFace::show() {
  window_->show();
  // Anew: a restored session may have listed its program already.
  view_->refresh_listing();
}

}  // namespace mk61x::ui
