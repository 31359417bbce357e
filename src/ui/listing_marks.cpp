/*
 * Keeps a listing's breakpoints, conditions, watches and failing step apart from its items and
 * paints them on. A change goes into the stored state first and then to show_line(), which works
 * out a line's whole look afresh from that state. Since the items hold only a copy, apply() can
 * mark a rebuilt listing again. The delegate draws its dot from the role that show_line() stored.
 * Changes to breakpoints, conditions and watches are announced by breakpoints_changed(), error
 * marks are not.
 */
#include "ui/listing_marks.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <utility>

#include "calculator/calculator.h"
#include "calculator/value_texts.h"

namespace mk61x::ui {
namespace {

struct listing_marks {
  Q_DECLARE_TR_FUNCTIONS(listing_marks)
};

const QColor kBreakpointText(160, 0, 0);
const QColor kErrorGround(255, 190, 190);
const QColor kBreakpointDot(230, 0, 0);

// Whether a line is a breakpoint's, for the delegate.
constexpr int kBreakpointRole = Qt::UserRole + 1;

// The selected line is drawn in the selection's colours, which would hide the breakpoint's
// text colour: the dot at its end is drawn over whatever ground the line has.
class BreakpointDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kBreakpointRole).toBool()) return;
    constexpr int kDot = 7;
    // With a right edge at x = 139 the dot covers x = 130 to 136, which leaves a small gap at the
    // line's end.
    const QRect dot(option.rect.right() - kDot - 2, option.rect.center().y() - kDot / 2, kDot, kDot);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, 1));
    painter->setBrush(kBreakpointDot);
    painter->drawEllipse(dot);
    painter->restore();
  }
};

}  // namespace

ListingMarks::ListingMarks(QListWidget& listing) : QObject(&listing), listing_(listing) {
  listing.setItemDelegate(new BreakpointDelegate(&listing));
}

void ListingMarks::clear_breakpoints() { set_breakpoints({}); }

void ListingMarks::set_breakpoints(const std::set<unsigned>& steps) {
  // The old set is kept so that lines losing their mark are redrawn as well as those gaining one,
  // and so that an unchanged set emits nothing.
  const std::set<unsigned> before = std::exchange(breakpoints_, {});
  for (unsigned step : steps)
    if (step <= Calculator::kStopStep) breakpoints_.insert(step);
  // A condition exists only for a step that is a breakpoint. This must come before the redraw,
  // because show_line() takes the tool tip from conditions_.
  std::erase_if(conditions_, [this](const auto& condition) { return !breakpoints_.contains(condition.first); });
  for (unsigned step : before) show_line(static_cast<int>(step));
  for (unsigned step : breakpoints_) show_line(static_cast<int>(step));
  if (before != breakpoints_) emit breakpoints_changed();
}

void ListingMarks::toggle_breakpoint(int step) {
  if (step < 0 || step > static_cast<int>(Calculator::kStopStep)) return;
  const auto at = static_cast<unsigned>(step);
  if (breakpoints_.erase(at)) conditions_.erase(at);
  else breakpoints_.insert(at);
  show_line(step);
  emit breakpoints_changed();
}

void ListingMarks::set_condition(int step, const QString& condition) {
  if (step < 0 || step > static_cast<int>(Calculator::kStopStep)) return;
  const auto at = static_cast<unsigned>(step);
  breakpoints_.insert(at);
  if (condition.isEmpty()) conditions_.erase(at);
  else conditions_[at] = condition;
  show_line(step);
  emit breakpoints_changed();
}

void ListingMarks::toggle_watch(unsigned reg, int step) {
  // The map is keyed by register, so a register has one line at most. Asking again from another
  // line ends the watch and redraws the old line; it does not move the watch.
  const auto watched = watches_.find(reg);
  if (watched != watches_.end()) {
    const int was = watched->second;
    watches_.erase(watched);
    show_line(was);
  } else {
    watches_[reg] = step;
    show_line(step);
  }
  emit breakpoints_changed();
}

void ListingMarks::set_watches(const std::map<unsigned, int>& watches) {
  const std::map<unsigned, int> before = std::exchange(watches_, watches);
  for (const auto& [reg, step] : before) show_line(step);
  for (const auto& [reg, step] : watches_) show_line(step);
  if (before != watches_) emit breakpoints_changed();
}

void ListingMarks::mark_error(int step, const QString& cause) {
  clear_error();
  error_step_ = step;
  error_cause_ = cause;
  show_line(step);
}

void ListingMarks::clear_error() {
  // The step is copied out because show_line() compares against error_step_, which must already be
  // empty for the red ground to go.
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
  // There is no item for a negative step or one past the end, so a mark may be stored for a line
  // the listing does not have.
  if (item == nullptr) return;
  const bool breakpoint = breakpoints_.contains(static_cast<unsigned>(step));
  const bool error = error_step_ == step;
  QFont font = listing_.font();
  font.setBold(breakpoint);
  item->setFont(font);
  // A default QBrush gives the line back its ordinary colours, so the same call also takes marks
  // off.
  item->setForeground(breakpoint ? QBrush(kBreakpointText) : QBrush());
  item->setBackground(error ? QBrush(kErrorGround) : QBrush());
  item->setData(kBreakpointRole, breakpoint);
  QStringList tips;
  if (error) tips << error_cause_;
  const auto condition = conditions_.find(static_cast<unsigned>(step));
  // A step with a condition is a breakpoint too, so this case is tested first and the line gets
  // one breakpoint tip, not two.
  if (condition != conditions_.end()) {
    tips << listing_marks::tr(
                "Breakpoint with the condition %1: a run stops before this step while it holds (F9 "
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
