#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <vector>

#include "base/resources.h"
#include "base/text_rules.h"
#include "ui/core_texts.h"
#include "ui/hiOrvEdit.h"
#include "ui/line_fit.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/window_caption.h"
#include "ui/window_pictures.h"

namespace mk61x::ui {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(window_caption());
  setWindowIconText(task_bar_title());
  setWindowIcon(QIcon(window_icon()));
  setBackgroundRole(QPalette::Window);
  keep_outer_size();
  move(kOuterPosition);

  BuiltControls built = build_main_window_controls(*this);
  controls_ = built.members;
  idle_during_run_ = std::move(built.idle_during_run);
  set_tab_order(std::move(built.tab_stops));
  listing_marks_ = new ListingMarks(*controls_.listing_box);
  // The failing step stays marked while "Error" blinks, and no longer.
  connect(this, &MainWindow::error_blinker_stop_requested, this, &MainWindow::clear_error_mark);
  wire_controls();
  wire_text_builders();
  new LineFit(*controls_.register_editor);  // the editor's child

  controls_.program_editor->setPlainText(to_qstring(resources::initial_program_text()).replace("\r\n", "\n"));
}

MainWindow::~MainWindow() = default;

void MainWindow::set_tab_order(std::vector<std::pair<int, QWidget*>> stops) {
  std::erase_if(stops, [](const auto& stop) { return stop.first == 0; });
  std::vector<std::pair<int, QWidget*>> panel = controls_.stack_panel->tab_stops();
  stops.insert(stops.end(), panel.begin(), panel.end());
  std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 1; k < stops.size(); ++k) setTabOrder(stops[k - 1].second, stops[k].second);
}

void MainWindow::wire_controls() {
  const MainWindowControls& c = controls_;
  // The debugging keys: F9 puts a breakpoint on the selected line of the listing or takes it
  // away (so does a double click), F10 runs one code.
  auto* toggle = new QShortcut(QKeySequence(Qt::Key_F9), this);
  connect(toggle, &QShortcut::activated, this,
          [this] { listing_marks_->toggle_breakpoint(controls_.listing_box->currentRow()); });
  connect(c.listing_box, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { listing_marks_->toggle_breakpoint(controls_.listing_box->row(item)); });
  auto* single_step = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(single_step, &QShortcut::activated, this, [this] {
    latch_angle_mode();
    emit single_step_requested();
  });
  connect(c.run_button, &QPushButton::clicked, this, [this] {
    emit error_blinker_stop_requested();
    request_run();
  });
  // Enter takes what was just typed, as С/П does; only a blinking "Error" goes on blinking.
  connect(c.step_box, &THIOrvEdit::enter_pressed, this, &MainWindow::request_run);
  connect(c.stack_panel, &StackPanel::enter_pressed, this, &MainWindow::request_run);
  connect(c.return_button, &QPushButton::clicked, this, [this] {
    controls_.step_box->set_text(QStringLiteral("0"));
    select_listing_line(0);
    emit error_blinker_stop_requested();
  });
  connect(c.clear_registers_button, &QPushButton::clicked, this, &MainWindow::clear_registers);
  connect(c.clear_all_button, &QPushButton::clicked, this, &MainWindow::clear_all);
  connect(c.stack_lift_button, &QPushButton::clicked, c.stack_panel, &StackPanel::lift);
  for (QCheckBox* check : {c.numbers_check, c.codes_check, c.mnemonics_check}) {
    connect(check, &QCheckBox::clicked, this, &MainWindow::refresh_listing);
  }
  connect(c.sci_check, &QCheckBox::clicked, this, [this] {
    register_builder_.stop();
    refresh_register_view();
  });
  connect(c.listing_box, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) controls_.step_box->set_text_silently(QString::number(row));
  });
  connect(c.copy_button, &QPushButton::clicked, this, &MainWindow::copy_listing);
}

RunRequest MainWindow::run_request() const {
  const StackPanel& stack = *controls_.stack_panel;
  using Register = StackPanel::Register;
  RunRequest request;
  request.boxes = {to_cp1251(controls_.step_box->text()), to_cp1251(stack.text(Register::X)),
                   to_cp1251(stack.text(Register::Y)),    to_cp1251(stack.text(Register::Z)),
                   to_cp1251(stack.text(Register::T)),    to_cp1251(stack.text(Register::Bx))};
  // The latch's numbers are the engine's; any other value means radians.
  switch (angle_mode_.value_or(0)) {
    case 1: request.angle = AngleMode::Degrees; break;
    case 2: request.angle = AngleMode::Grads; break;
    default: request.angle = AngleMode::Radians; break;
  }
  request.breakpoints = listing_marks_->breakpoints();
  return request;
}

void MainWindow::show_start_value(StartCell cell, const QString& text) {
  StackPanel& stack = *controls_.stack_panel;
  switch (cell) {
    case StartCell::Step:
      controls_.step_box->set_text(text);
      select_listing_line(leading_integer(to_cp1251(text)));
      break;
    case StartCell::X: stack.set(StackPanel::Register::X, text); break;
    case StartCell::Y: stack.set(StackPanel::Register::Y, text); break;
    case StartCell::Z: stack.set(StackPanel::Register::Z, text); break;
    case StartCell::T: stack.set(StackPanel::Register::T, text); break;
    case StartCell::Bx: stack.set(StackPanel::Register::Bx, text); break;
  }
}

void MainWindow::show_run_end(const RunOutcome& outcome) {
  const BoxTexts boxes = outcome.box_texts();
  const std::array<std::pair<StartCell, const std::string*>, 6> shown = {{{StartCell::Step, &boxes.step},
                                                                           {StartCell::X, &boxes.x},
                                                                           {StartCell::Y, &boxes.y},
                                                                           {StartCell::Z, &boxes.z},
                                                                           {StartCell::T, &boxes.t},
                                                                           {StartCell::Bx, &boxes.bx}}};
  for (const auto& [cell, text] : shown) show_start_value(cell, to_qstring(*text));
  // The listing shows where the run stopped; a step past its last line selects nothing
  // rather than leave the line of an earlier run selected.
  if (outcome.step >= controls_.listing_box->count()) controls_.listing_box->setCurrentRow(-1);
  clear_error_mark();
  refresh_register_view();
  if (outcome.error) {
    // The failing code's line, and the blinking "Error", say why.
    const RunError& e = *outcome.error;
    const QString cause = error_description(e);
    listing_marks_->mark_error(e.step, cause);
    controls_.banner_label->setToolTip(cause);
  }
  if (outcome.end == RunEnd::Error) emit error_blinker_start_requested();
}

QString MainWindow::error_description(const RunError& e) const {
  return tr("%1 at step %2 (%3 %4)")
      .arg(cause_text(e.cause))
      .arg(e.step)
      .arg(QStringLiteral("%1").arg(e.code, 2, 16, QChar(u'0')).toUpper())
      .arg(to_qstring(e.mnemonic));
}

void MainWindow::wire_text_builders() {
  listing_builder_.on_progress([this](int step) { controls_.status_label->set_text(QString::number(step + 1)); });
  listing_builder_.on_done([this] {
    select_listing_line(leading_integer(to_cp1251(controls_.step_box->text())));
    controls_.banner_label->set_text({});
  });
  register_builder_.on_progress(
      [this](const std::string& name) { controls_.last_register_label->set_text(to_qstring(name)); });
  program_store_.on_progress = [this](std::size_t line, std::size_t lines) { show_store_progress(line, lines); };
  program_store_.on_finished = [this] {
    end_store_progress();
    refresh_listing();
  };
}

// The strip under "Ждите!" fills as the walk goes, and the banner's tool tip counts the lines:
// 12000 lines take two and a half minutes.
void MainWindow::show_store_progress(std::size_t line, std::size_t lines) {
  QProgressBar* bar = controls_.store_progress_bar;
  bar->setRange(0, static_cast<int>(lines));
  bar->setValue(static_cast<int>(line + 1));
  bar->show();
  const QString count = tr("Storing the program: line %1 of %2").arg(line + 1).arg(lines);
  bar->setToolTip(count);
  controls_.banner_label->setToolTip(count);
  // A tool tip the user is reading counts on.
  if (QToolTip::isVisible() && controls_.banner_label->underMouse()) {
    QToolTip::showText(QCursor::pos(), count, controls_.banner_label);
  }
}

void MainWindow::end_store_progress() {
  controls_.store_progress_bar->hide();
  controls_.store_progress_bar->setToolTip({});
  controls_.banner_label->setToolTip({});
}

void MainWindow::clear_error_mark() {
  listing_marks_->clear_error();
  controls_.banner_label->setToolTip({});
}

void MainWindow::refresh_listing() {
  controls_.listing_box->clear();
  listing_builder_.stop();
  emit error_blinker_stop_requested();
  build_listing();
}

void MainWindow::build_listing() {
  const ListingOptions options{.numbers = controls_.numbers_check->isChecked(),
                               .mnemonics = controls_.mnemonics_check->isChecked(),
                               .codes = controls_.codes_check->isChecked()};
  QListWidget* box = controls_.listing_box;
  listing_builder_.build(StringList(calculator_.program_list()), options, append_to(calculator_.prepared_lines()),
                         [box](const std::string& line) { box->addItem(to_qstring(line)); });
  listing_marks_->apply();
}

void MainWindow::refresh_register_view() {
  controls_.last_register_label->set_text(QStringLiteral("-"));
  // Each value is shown without the blanks around it (the run writes positive values back
  // with a space for the sign), as the register store reads it back: a register file saved
  // from the view stores and lists again as the same lines, byte for byte.
  std::vector<std::string> values = calculator_.register_list();
  for (std::string& value : values) value = std::string(trim(value));
  // The lines are gathered and put into the editor at once: the same text, one layout.
  QString lines;
  register_builder_.build(StringList(std::move(values)), controls_.sci_check->isChecked(),
                          [&lines](const std::string& line) {
    lines += to_qstring(line);
    lines += u'\n';
  });
  controls_.register_editor->setPlainText(lines);
  controls_.register_count_label->set_text(QString::number(calculator_.register_count()));
}

void MainWindow::latch_angle_mode() {
  if (controls_.degrees_radio->isChecked()) {
    angle_mode_ = 1;
  } else if (controls_.grads_radio->isChecked()) {
    angle_mode_ = 2;
  } else {
    angle_mode_ = 0;
  }
}

void MainWindow::select_listing_line(int index) {
  QListWidget* box = controls_.listing_box;
  if (index < 0 || index >= box->count()) return;
  if (box->currentRow() == index) {
    controls_.step_box->set_text_silently(QString::number(index));
  } else {
    box->setCurrentRow(index);
  }
}

void MainWindow::copy_listing() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QListWidget* box = controls_.listing_box;
  if (box->count() == 0) {
    clipboard->clear();
    return;
  }
  QString text;
  for (int i = 0; i < box->count(); ++i) text += box->item(i)->text() + QStringLiteral("\r\n");
  auto* content = new QMimeData;
  content->setData(QString::fromLatin1(kCp1251TextMime), QByteArray::fromStdString(to_cp1251(text)));
  content->setText(text);  // for programs that read only Unicode text
  clipboard->setMimeData(content);
}

void MainWindow::request_run() {
  latch_angle_mode();
  emit run_requested();
}

void MainWindow::clear_registers() {
  calculator_.clear_registers();
  emit error_blinker_stop_requested();
  controls_.stack_panel->set_all_silently({});
}

void MainWindow::clear_all() {
  clear_registers();
  controls_.register_editor->clear();
  controls_.last_register_label->set_text(QStringLiteral("-"));
  controls_.stack_panel->set_all_silently({});
  controls_.input_box->set_text(QStringLiteral("0"));
  controls_.output_label->set_text(QStringLiteral("-"));
  QCoreApplication::processEvents();
}

// The window manager draws the frame around the client area; the outer size stays fixed,
// so the client area gives way to whatever frame there is, once it is known.
void MainWindow::keep_outer_size() {
  const QSize client = kOuterSize - (frameGeometry().size() - geometry().size());
  if (minimumSize() != client || maximumSize() != client) setFixedSize(client);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  keep_outer_size();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  keep_outer_size();
}

}  // namespace mk61x::ui
