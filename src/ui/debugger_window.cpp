/*
 * Lays out the debugger's window and gives access to its switches, texts and tape; it starts no
 * run itself. history_on() and tape_on() read the check boxes at the moment of the call, so no
 * copy of their state has to be kept in step. The parent owns the window, and the window owns its
 * widgets.
 */
#include "ui/debugger_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/paper_tape.h"

namespace mk61x::ui {

// Qt::Window makes this a window of its own although it has a parent.
DebuggerWindow::DebuggerWindow(TapeFeed& feed, QWidget* parent)
    : QWidget(parent, Qt::Window),
      status_line_(new QLabel(this)),
      history_check_(new QCheckBox(tr("Step history (Shift+F10 steps back)"), this)),
      history_count_(new QLabel(this)),
      tape_check_(new QCheckBox(tr("Paper tape"), this)),
      tape_(new PaperTape(feed, this)) {
  setObjectName(QStringLiteral("DebuggerWindow"));
  setWindowTitle(tr("Debugger"));
  setWindowIcon(parent != nullptr ? parent->windowIcon() : QIcon());
  status_line_->setObjectName(QStringLiteral("DebuggerStatusLine"));
  status_line_->setFrameShape(QFrame::StyledPanel);
  status_line_->setWordWrap(true);
  status_line_->setMinimumHeight(36);
  history_check_->setObjectName(QStringLiteral("HistoryCheck"));
  history_check_->setChecked(true);
  history_check_->setToolTip(
      tr("Keeps the last 100 000 executed codes (at most 16 MB) so that Shift+F10 can take "
         "them back one by one"));
  tape_check_->setObjectName(QStringLiteral("TapeCheck"));
  tape_check_->setToolTip(
      tr("Prints every executed step on the tape below while it is on; past 10 000 lines the "
         "tape keeps the newest"));
  auto* keys = new QLabel(tr("F5 continue · F9 breakpoint · F10 step over · F11 step into · Shift+F11 step out · "
                             "Ctrl+F10 run to the selected line · Shift+F10 step back"),
                          this);
  keys->setWordWrap(true);
  auto* history = new QHBoxLayout;
  history->addWidget(history_check_);
  history->addStretch(1);
  history->addWidget(history_count_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_line_);
  layout->addLayout(history);
  layout->addWidget(tape_check_);
  // The only stretch in this column: extra height goes to the tape.
  layout->addWidget(tape_, 1);
  layout->addWidget(keys);
  resize(430, 425);
}

void DebuggerWindow::show_beside(QWidget& main) {
  // Placed only when hidden, so a window the user has moved stays put while open. For a main frame
  // at x 100 and 800 wide, right() is 899 and the window starts at 903.
  if (!isVisible()) move(main.frameGeometry().right() + 4, main.frameGeometry().top());
  show();
  raise();
  // Comes last, since showing and raising may have moved the focus to this window.
  main.activateWindow();
}

void DebuggerWindow::set_status(const QString& text) { status_line_->setText(text); }

QString DebuggerWindow::status() const { return status_line_->text(); }

void DebuggerWindow::show_history_count(std::size_t kept) {
  // The count is passed as the number for %n, which lets a translation choose its plural form.
  history_count_->setText(tr("Kept: %n code(s)", nullptr, static_cast<int>(kept)));
}

bool DebuggerWindow::history_on() const { return history_check_->isChecked(); }

bool DebuggerWindow::tape_on() const { return tape_check_->isChecked(); }

}  // namespace mk61x::ui
