#include "ui/listing_marks.h"

#include <QCoreApplication>
#include <QListWidget>

#include "calculator/calculator.h"
#include "calculator/value_texts.h"

namespace mk61x::ui {
namespace {

struct listing_marks {
  Q_DECLARE_TR_FUNCTIONS(listing_marks)
};

const QColor kBreakpointText(160, 0, 0);
const QColor kErrorGround(255, 190, 190);

}  // namespace

ListingMarks::ListingMarks(QListWidget& listing) : QObject(&listing), listing_(listing) {}

void ListingMarks::toggle_breakpoint(int step) {
  if (step < 0 || step > static_cast<int>(Calculator::kStopStep)) return;
  const auto at = static_cast<unsigned>(step);
  if (breakpoints_.erase(at)) conditions_.erase(at);
  else breakpoints_.insert(at);
  show_line(step);
}

void ListingMarks::set_condition(int step, const QString& condition) {
  if (step < 0 || step > static_cast<int>(Calculator::kStopStep)) return;
  const auto at = static_cast<unsigned>(step);
  breakpoints_.insert(at);
  if (condition.isEmpty()) conditions_.erase(at);
  else conditions_[at] = condition;
  show_line(step);
}

void ListingMarks::toggle_watch(unsigned reg, int step) {
  const auto watched = watches_.find(reg);
  if (watched != watches_.end()) {
    const int was = watched->second;
    watches_.erase(watched);
    show_line(was);
    return;
  }
  watches_[reg] = step;
  show_line(step);
}

void ListingMarks::mark_error(int step, const QString& cause) {
  clear_error();
  error_step_ = step;
  error_cause_ = cause;
  show_line(step);
}

void ListingMarks::clear_error() {
  const std::optional<int> was = error_step_;
  error_step_.reset();
  error_cause_.clear();
  if (was) show_line(*was);
}

void ListingMarks::apply() {
  // New lines come unmarked: only the marked ones need a look.
  for (int step = 0; step < listing_.count(); ++step)
    if (breakpoints_.contains(static_cast<unsigned>(step)) || error_step_ == step) show_line(step);
  for (const auto& [reg, step] : watches_) show_line(step);
}

void ListingMarks::show_line(int step) {
  QListWidgetItem* item = listing_.item(step);
  if (item == nullptr) return;
  const bool breakpoint = breakpoints_.contains(static_cast<unsigned>(step));
  const bool error = error_step_ == step;
  QFont font = listing_.font();
  font.setBold(breakpoint);
  item->setFont(font);
  item->setForeground(breakpoint ? QBrush(kBreakpointText) : QBrush());
  item->setBackground(error ? QBrush(kErrorGround) : QBrush());
  QStringList tips;
  if (error) tips << error_cause_;
  const auto condition = conditions_.find(static_cast<unsigned>(step));
  if (condition != conditions_.end()) {
    tips << listing_marks::tr("Breakpoint with the condition %1: a run stops before this step while it holds (F9 "
                              "removes it)")
                .arg(condition->second);
  } else if (breakpoint) {
    tips << listing_marks::tr("Breakpoint: a run stops before this step (F9 removes it)");
  }
  for (const auto& [reg, line] : watches_) {
    if (line == step)
      tips << listing_marks::tr("Watch on R%1: a run stops after a code that changes it")
                  .arg(QString::fromStdString(register_name_of(reg)));
  }
  item->setToolTip(tips.join(u'\n'));
}

}  // namespace mk61x::ui
