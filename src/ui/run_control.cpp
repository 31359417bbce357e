#include "ui/run_control.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/main_window.h"
#include "ui/main_window_controls.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/status_texts.h"

namespace mk61x::ui {
namespace {

// The controls that stay live during a run: the Input box for "Input", С/П to halt it.
bool stays_live(const ControlRow& spec) {
  const QLatin1StringView name(spec.name);
  return name == QLatin1StringView("InputBox") || name == QLatin1StringView("RunButton");
}

void process_pending_messages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace

RunControl::RunControl(MainWindow& window) : QObject(&window), window_(window) {
  // Labels take no input; they keep showing the run's values at full colour. The controls
  // inside the stack panel and the angle group go with their container.
  for (const ControlRow& spec : main_window_controls()) {
    if (spec.kind == ControlKind::Label || *spec.parent || stays_live(spec)) continue;
    controls_a_run_disables_.push_back(window.findChild<QWidget*>(QString::fromUtf8(spec.name)));
  }
  connect(&window, &MainWindow::runRequested, this, &RunControl::run);

  EngineContainer& engine = window.engine();
  engine.events[static_cast<std::size_t>(EngineContainer::Event::Output)] = [this](const TData& value) {
    show_output(value);
  };
  engine.engine().limits.on_check = process_pending_messages;
}

bool RunControl::running() const { return window_.engine().engine().running(); }

void RunControl::run(const TData& datum) {
  if (running()) {
    halt();
    return;
  }
  enter_busy();
  window_.engine().run(datum);
  leave_busy();
  if (close_after_run_) {
    close_after_run_ = false;
    window_.close();
  }
}

// The engine takes a run request during a run for a halt, like С/П on the calculator.
void RunControl::halt() { window_.engine().run(); }

void RunControl::show_output(const TData& value) {
  window_.controls().output_label->set_text(to_qstring(value.to_text()));
  process_pending_messages();
}

void RunControl::enter_busy() {
  focus_before_ = QApplication::focusWidget();
  status_before_ = window_.controls().status_label->text();
  window_.controls().status_label->set_text(busy_status());
  disabled_.clear();
  for (QWidget* control : controls_a_run_disables_) {
    disabled_.push_back({control, control->isEnabled()});
    control->setEnabled(false);
  }
  qApp->installEventFilter(this);
}

void RunControl::leave_busy() {
  qApp->removeEventFilter(this);
  for (const Disabled& entry : disabled_) {
    if (entry.control) entry.control->setEnabled(entry.was_enabled);
  }
  disabled_.clear();
  // What the run wrote there itself (a listing finished meanwhile) stays.
  SizingLabel* status = window_.controls().status_label;
  if (status->text() == busy_status()) status->set_text(status_before_);
  if (focus_before_ && focus_before_->isEnabled()) focus_before_->setFocus();
}

// Only while a run goes on: Esc anywhere in the window halts it, and a close waits for the
// halt.
bool RunControl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && watched == &window_) {
    event->ignore();
    close_after_run_ = true;
    halt();
    return true;
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == &window_) {
      halt();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mk61x::ui
