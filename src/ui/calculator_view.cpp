#include "ui/calculator_view.h"

#include <QCheckBox>
#include <QCursor>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QToolTip>

#include "calculator/value_texts.h"
#include "ui/core_texts.h"
#include "ui/hiOrvEdit.h"
#include "ui/listing_fill.h"
#include "ui/listing_marks.h"
#include "ui/main_window.h"
#include "ui/paced_editor.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"

namespace mk61x::ui {
namespace {

// The stack box of each start value but the step, which has a box of its own.
constexpr std::pair<StartValue, StackPanel::Register> kStackBoxes[] = {
    {StartValue::X, StackPanel::Register::X},   {StartValue::Y, StackPanel::Register::Y},
    {StartValue::Z, StackPanel::Register::Z},   {StartValue::T, StackPanel::Register::T},
    {StartValue::Bx, StackPanel::Register::Bx},
};

}  // namespace

QString CalculatorView::error_description(const RunError& e) {
  return tr("%1 at step %2 (%3 %4)")
      .arg(cause_text(e.cause_id, e.cause_text))
      .arg(e.step)
      .arg(to_qstring(code_text(e.code)))
      .arg(to_qstring(e.mnemonic));
}

CalculatorView::CalculatorView(Calculator& calculator, MainWindow& window)
    : QObject(&window),
      calculator_(calculator),
      window_(window),
      listing_marks_(new ListingMarks(*window.controls().listing_box)),
      listing_fill_(new ListingFill(*window.controls().listing_box)) {
  const MainWindowControls& c = controls();
  // The failing step stays marked while "Error" blinks, and no longer.
  connect(this, &CalculatorView::error_blinker_stop_requested, this, &CalculatorView::clear_error_mark);
  for (QCheckBox* check : {c.numbers_check, c.codes_check, c.mnemonics_check})
    connect(check, &QCheckBox::clicked, this, &CalculatorView::refresh_listing);
  connect(c.sci_check, &QCheckBox::clicked, this, &CalculatorView::refresh_register_view);
  connect(c.listing_box, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) controls().step_box->set_text_silently(QString::number(row));
  });
  // F9 puts a breakpoint on the selected line of the listing or takes it away; so does a
  // double click.
  auto* toggle = new QShortcut(QKeySequence(Qt::Key_F9), &window);
  connect(toggle, &QShortcut::activated, this,
          [this] { listing_marks_->toggle_breakpoint(controls().listing_box->currentRow()); });
  connect(c.listing_box, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { listing_marks_->toggle_breakpoint(controls().listing_box->row(item)); });
}

const MainWindowControls& CalculatorView::controls() const { return window_.controls(); }

void CalculatorView::show_value(StartValue value, const QString& text) {
  if (value == StartValue::Step) {
    controls().step_box->set_text(text);
    select_listing_line(step_of_text(to_cp1251(text)));
    return;
  }
  for (const auto& [shown, box] : kStackBoxes)
    if (shown == value) controls().stack_panel->set(box, text);
}

void CalculatorView::show_state(const StartValues& values, int step) {
  for (const StartValueRow& row : kStartValueRows) show_value(row.value, to_qstring(values.*row.text));
  // The listing shows where the machine stopped; a step past its last line selects nothing
  // rather than leave the line of an earlier run selected.
  if (step >= controls().listing_box->count()) controls().listing_box->setCurrentRow(-1);
  refresh_register_view();
}

void CalculatorView::show_run_end(const RunOutcome& outcome) {
  show_state(outcome.shown(), outcome.step);
  clear_error_mark();
  if (outcome.error) {
    // The failing code's line, and the blinking "Error", say why.
    const QString cause = error_description(*outcome.error);
    listing_marks_->mark_error(outcome.error->step, cause);
    controls().banner_label->setToolTip(cause);
  }
  if (outcome.status == RunStatus::Error) emit error_blinker_start_requested();
}

// The strip under "Ждите!" fills as the walk goes, and the banner's tool tip counts the lines.
void CalculatorView::show_store_progress(std::size_t line, std::size_t lines) {
  QProgressBar* bar = controls().store_progress_bar;
  bar->setRange(0, static_cast<int>(lines));
  bar->setValue(static_cast<int>(line + 1));
  bar->show();
  const QString count = tr("Storing the program: line %1 of %2").arg(line + 1).arg(lines);
  bar->setToolTip(count);
  controls().banner_label->setToolTip(count);
  // A tool tip the user is reading counts on.
  if (QToolTip::isVisible() && controls().banner_label->underMouse()) {
    QToolTip::showText(QCursor::pos(), count, controls().banner_label);
  }
}

void CalculatorView::end_store_progress() {
  controls().store_progress_bar->hide();
  controls().store_progress_bar->setToolTip({});
  controls().banner_label->setToolTip({});
}

void CalculatorView::clear_error_mark() {
  listing_marks_->clear_error();
  controls().banner_label->setToolTip({});
}

void CalculatorView::refresh_listing() {
  listing_fill_->stop();
  controls().listing_box->clear();
  emit error_blinker_stop_requested();
  build_listing();
}

void CalculatorView::build_listing() {
  const MainWindowControls& c = controls();
  const ListingColumns columns{.numbers = c.numbers_check->isChecked(),
                               .mnemonics = c.mnemonics_check->isChecked(),
                               .codes = c.codes_check->isChecked()};
  Calculator::Listing listing = calculator_.listing(columns);
  // The lines go in by pieces; the rest once the last is in.
  listing_fill_->fill(std::move(listing.lines), [this, steps = listing.steps] {
    const MainWindowControls& c = controls();
    // The status label counts the steps listed, those without a line too.
    if (steps > 0) c.status_label->set_text(QString::number(steps));
    listing_marks_->apply();
    select_listing_line(step_of_text(to_cp1251(c.step_box->text())));
    c.banner_label->set_text({});
  });
}

void CalculatorView::refresh_register_view() {
  const MainWindowControls& c = controls();
  // Each value is shown without the blanks around it, as the register store reads it back:
  // a register file saved from the view stores and lists again as the same lines. The lines
  // go in by pieces, each made as it goes in; the label names the last register listed.
  const RegisterViewOptions options{.normalised = !c.sci_check->isChecked(), .trimmed = true};
  PacedEditor::of(*c.register_editor).fill(calculator_.register_list_size(), [this, options](std::size_t i) {
    return to_qstring(register_view_line(i, calculator_.register_item(i).value_or(std::string()), options));
  });
  show_register_labels();
}

void CalculatorView::show_register_labels() {
  const MainWindowControls& c = controls();
  const std::size_t count = calculator_.register_list_size();
  c.last_register_label->set_text(count == 0 ? QStringLiteral("-") : to_qstring(register_name_of(count - 1)));
  c.register_count_label->set_text(QString::number(calculator_.register_count()));
}

void CalculatorView::select_listing_line(int index) {
  QListWidget* box = controls().listing_box;
  if (index < 0 || index >= box->count()) return;
  if (box->currentRow() == index) {
    controls().step_box->set_text_silently(QString::number(index));
  } else {
    box->setCurrentRow(index);
  }
}

}  // namespace mk61x::ui
