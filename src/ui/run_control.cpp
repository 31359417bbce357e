/*
 * Starts, halts and ends calculator runs for the window and keeps the window's controls in step
 * with them. A request passes through run_shaped(), which asks the hook, latches the angle unit,
 * gathers the request and hands it to start(); that puts the window in its busy state and sets the
 * worker going. The worker's signals then bring taken values, outputs and the end of the run,
 * where finished() undoes the busy state. running_ guards all of this: it turns a second request
 * into a halt and holds back a close.
 */
#include "ui/run_control.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/value_texts.h"
#include "ui/calculator_view.h"
#include "ui/hiOrvEdit.h"
#include "ui/listing_marks.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/status_texts.h"

namespace mk61x::ui {

RunControl::RunControl(Calculator& calculator, MainWindow& window, CalculatorView& view)
    : calculator_(calculator),
      window_(window),
      view_(view),
      worker_(calculator),
      halt_key_(QKeySequence(Qt::Key_Escape), &window) {
  const MainWindowControls& c = window.controls();
  halt_key_.setContext(Qt::WindowShortcut);
  // Enabled only between enter_busy() and leave_busy(), so outside a run Esc is left to the rest
  // of the window.
  halt_key_.setEnabled(false);
  connect(&halt_key_, &QShortcut::activated, this, &RunControl::halt);
  connect(c.run_button, &QPushButton::clicked, this, [this] {
    emit view_.error_blinker_stop_requested();
    run();
  });
  // Enter takes what was just typed, as С/П does; only a blinking "Error" goes on blinking.
  connect(c.step_box, &THIOrvEdit::enter_pressed, this, &RunControl::run);
  connect(c.stack_panel, &StackPanel::enter_pressed, this, &RunControl::run);
  connect(c.return_button, &QPushButton::clicked, this, [this] {
    view_.show_value(StartValue::Step, QStringLiteral("0"));
    emit view_.error_blinker_stop_requested();
  });

  connect(&worker_, &RunWorker::value_taken, this,
          [this](int value, const QString& text) { view_.show_value(static_cast<StartValue>(value), text); });
  connect(&worker_, &RunWorker::output_ready, this, &RunControl::output_ready);
  connect(&worker_, &RunWorker::run_done, this, &RunControl::finished);

  output_pace_.setSingleShot(true);
  output_pace_.setInterval(kOutputPaceMs);
  connect(&output_pace_, &QTimer::timeout, this, [this] {
    if (output_waiting_) show_latest_output();
  });

  // "Input" reads the field as it is at that moment, also while the run goes on.
  THIOrvEdit* input = c.input_box;
  // textChanged tells only of later edits, so the text already in the box is handed over once
  // here.
  worker_.set_input_text(to_cp1251(input->text()));
  connect(input, &QLineEdit::textChanged, this,
          [this](const QString& text) { worker_.set_input_text(to_cp1251(text)); });

  // A close during a run waits for the halt.
  window.installEventFilter(this);
}

RunControl::~RunControl() { window_.removeEventFilter(this); }

void RunControl::latch_angle_unit() { angle_unit_ = checked_angle_unit(window_.controls()); }

RunRequest RunControl::run_request() const {
  const MainWindowControls& c = window_.controls();
  const StackPanel& stack = *c.stack_panel;
  using Register = StackPanel::Register;
  RunRequest request;
  request.start = {to_cp1251(c.step_box->text()),      to_cp1251(stack.text(Register::X)),
                   to_cp1251(stack.text(Register::Y)), to_cp1251(stack.text(Register::Z)),
                   to_cp1251(stack.text(Register::T)), to_cp1251(stack.text(Register::Bx))};
  // Radians stand in only when no angle unit has been latched yet.
  request.angle = angle_unit_.value_or(AngleUnit::Radians);
  request.breakpoints = view_.listing_marks().breakpoints();
  if (shape_every_request) shape_every_request(request);
  return request;
}

void RunControl::run() {
  if (running_) {
    halt();
    return;
  }
  run_shaped({});
}

void RunControl::run_shaped(const std::function<void(RunRequest&)>& shape) {
  if (running_) return;
  // The resume callback comes back through run_shaped() with the same shape, so running_ and the
  // hook are asked again, and the boxes are read as they are then.
  if (before_run_ && !before_run_([this, shape] { run_shaped(shape); })) return;
  latch_angle_unit();
  RunRequest request = run_request();
  // Set after shape_every_request has run and before `shape`, so a budget given by `shape` is the
  // one that holds.
  request.step_budget = step_budget_;
  if (shape) shape(request);
  start(request);
}

void RunControl::start(const RunRequest& request) {
  enter_busy();
  running_ = true;
  // Emitted before the worker starts, while the calculator is not yet running this request.
  emit run_started();
  worker_.start(request);
}

// The calculator takes it between two codes, from any thread.
void RunControl::halt() { calculator_.interrupt(); }

void RunControl::output_ready() {
  // The label changes at most once a pace; a value that comes meanwhile waits for it.
  if (output_pace_.isActive()) {
    output_waiting_ = true;
    return;
  }
  show_latest_output();
}

void RunControl::show_latest_output() {
  output_waiting_ = false;
  window_.controls().output_label->set_text(to_qstring(box_text(worker_.take_latest_output())));
  output_pace_.start();
}

void RunControl::finished() {
  // The run's last "Output" is always the one shown.
  if (worker_.any_output()) show_latest_output();
  // show_latest_output() has just started the pace again; stopped here, it cannot hold up the
  // first output of the next run.
  output_pace_.stop();
  view_.show_run_end(worker_.outcome());
  leave_busy();
  // Cleared before the signal, so a slot of run_finished() can start the next run.
  running_ = false;
  emit run_finished();
  if (close_after_run_) {
    // Cleared before close(): if a slot has started another run, eventFilter() sets it again and
    // that run is halted in turn. Otherwise running_ is false and the close goes through.
    close_after_run_ = false;
    window_.close();
  }
}

void RunControl::enter_busy() {
  // Taken before the controls are disabled, since Qt moves the focus away from a widget that gets
  // disabled.
  focus_before_ = QApplication::focusWidget();
  status_before_ = window_.controls().status_label->text();
  window_.controls().status_label->set_text(busy_status());
  disabled_.clear();
  for (QWidget* control : window_.idle_during_run()) {
    // The earlier state is kept so that a control disabled before the run stays disabled after it.
    disabled_.push_back({control, control->isEnabled()});
    control->setEnabled(false);
  }
  halt_key_.setEnabled(true);
}

void RunControl::leave_busy() {
  halt_key_.setEnabled(false);
  for (const Disabled& entry : disabled_) {
    // The pointer is null when the control was destroyed during the run.
    if (entry.control) entry.control->setEnabled(entry.was_enabled);
  }
  disabled_.clear();
  // What was written there meanwhile (a listing finished during the run) stays.
  SizingLabel* status = window_.controls().status_label;
  if (status->text() == busy_status()) status->set_text(status_before_);
  if (focus_before_ && focus_before_->isEnabled()) focus_before_->setFocus();
}

bool RunControl::eventFilter(QObject* watched, QEvent* event) {
  if (running_ && watched == &window_ && event->type() == QEvent::Close) {
    // Ignoring the event tells Qt that the window stays open, and returning true keeps the window
    // from handling it; finished() closes it later.
    event->ignore();
    close_after_run_ = true;
    halt();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mk61x::ui
