#include "ui/keypad.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "calculator/value_texts.h"
#include "ui/calculator_view.h"
#include "ui/hiOrvEdit.h"
#include "ui/keypad_window.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/run_control.h"
#include "ui/sizing_label.h"

namespace mk61x::ui {

// "Input" and "Output" of a key's code ("Input" and "Output" keyed with K F): the main
// window's Input box and Output label, as a run of the window has them.
class Keypad::WindowIo final : public RunIo {
 public:
  explicit WindowIo(const MainWindowControls& controls) : controls_(controls) {}
  std::string input_text() override { return to_cp1251(controls_.input_box->text()); }
  void output(double x) override { controls_.output_label->set_text(to_qstring(box_text(x))); }

 private:
  const MainWindowControls& controls_;
};

Keypad::Keypad(Calculator& calculator, MainWindow& window, CalculatorView& view, RunControl& run_control)
    : QObject(&window),
      window_(window),
      view_(view),
      run_control_(run_control),
      machine_(calculator),
      keypad_window_(new KeypadWindow(&window)) {
  const MainWindowControls& c = window.controls();
  c.keypad_button->setText(tr("Keys"));
  c.keypad_button->setToolTip(tr("The calculator's keypad (Ctrl+Shift+K)"));
  connect(c.keypad_button, &QPushButton::clicked, this, &Keypad::open);
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), &window);
  connect(shortcut, &QShortcut::activated, this, &Keypad::open);
  connect(keypad_window_, &KeypadWindow::key_pressed, this, &Keypad::press);
  connect(&run_control_, &RunControl::run_finished, this, &Keypad::run_finished);
  keep_angles_alike();
  show_display(machine_.now(run_control_.run_request()).display);
}

Keypad::~Keypad() = default;

// The keypad's angle switch and the main window's show the same unit, whichever is clicked.
void Keypad::keep_angles_alike() {
  const MainWindowControls& c = window_.controls();
  const std::pair<QRadioButton*, QRadioButton*> pairs[] = {{keypad_window_->radians(), c.radians_radio},
                                                           {keypad_window_->grads(), c.grads_radio},
                                                           {keypad_window_->degrees(), c.degrees_radio}};
  for (const auto& [mine, main] : pairs) {
    mine->setChecked(main->isChecked());
    connect(mine, &QRadioButton::toggled, main, [main = main](bool on) {
      if (on) main->setChecked(true);
    });
    connect(main, &QRadioButton::toggled, mine, [mine = mine](bool on) {
      if (on) mine->setChecked(true);
    });
  }
}

void Keypad::open() {
  if (!keypad_window_->isVisible()) {
    // Beside the main window, past any other window of the program already there (the
    // debugger's), on the same screen as far as it goes.
    keypad_window_->adjustSize();
    const QSize size = keypad_window_->frameGeometry().size();
    QRect place(window_.frameGeometry().topRight() + QPoint(8, 0), size);
    for (bool moved = true; moved;) {
      moved = false;
      for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window_ || other == keypad_window_ || !other->isVisible()) continue;
        if (!other->frameGeometry().intersects(place)) continue;
        place.moveLeft(other->frameGeometry().right() + 8);
        moved = true;
      }
    }
    if (const QScreen* screen = window_.screen()) {
      const QRect room = screen->availableGeometry();
      place.moveLeft(std::max(room.left(), std::min(place.left(), room.left() + room.width() - size.width())));
      place.moveTop(std::max(room.top(), std::min(place.top(), room.top() + room.height() - size.height())));
    }
    keypad_window_->move(place.topLeft());
  }
  keypad_window_->show();
  keypad_window_->raise();
  keypad_window_->activateWindow();
  keypad_window_->setFocus();
}

void Keypad::press(Key key) {
  if (run_control_.running()) {
    if (key == Key::RunStop) run_control_.run();  // halts it
    else waiting_.push_back(key);
    return;
  }
  act(key);
}

void Keypad::act(Key key) {
  run_control_.latch_angle_unit();
  WindowIo io(window_.controls());
  const KeyResult result = machine_.press(key, run_control_.run_request(), io);
  if (result.run) {
    run_is_ours_ = true;
    show_display(result.display);
    // The key machine's request in place of the boxes', within the window's step budget. The
    // request is held by the run, which may wait for a store after this key has returned.
    run_control_.run_shaped([run = *result.run](RunRequest& request) {
      const std::uint64_t budget = request.step_budget;
      request = run;
      request.step_budget = std::min(request.step_budget, budget);
    });
    return;
  }
  show(result);
}

void Keypad::run_finished() {
  if (std::exchange(run_is_ours_, false)) {
    show(machine_.run_done(run_control_.last_outcome()));
  } else {
    // A run of the main window: the keys go on from the machine as it left it.
    machine_.run_ended(run_control_.last_outcome());
    show_display(machine_.now(run_control_.run_request()).display);
  }
  while (!waiting_.empty() && !run_control_.running()) {
    const Key key = waiting_.front();
    waiting_.pop_front();
    act(key);
  }
}

// The main window shows the state the key left: the listing when the program changed, the
// boxes, the step's line, the register view.
void Keypad::show(const KeyResult& result) {
  if (result.program_changed) view_.refresh_listing();
  view_.show_state(result.boxes, result.outcome.step);
  show_display(result.display);
}

void Keypad::set_mode(KeyMode mode) {
  machine_.set_mode(mode);
  show_display(machine_.now(run_control_.run_request()).display);
}

void Keypad::show_display(const KeyDisplay& display) {
  keypad_window_->show_display(to_qstring(display.text), display.f, display.k, display.mode == KeyMode::Programming,
                               display.error ? CalculatorView::error_description(*display.error) : QString());
}

}  // namespace mk61x::ui
