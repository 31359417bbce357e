/*
 * Shows the lines of a feed in a read-only box and lets the user copy them or save them to a file.
 * refresh() takes the feed's present lines and rebuilds the whole box from them, so lines the feed
 * gains later show only after another refresh(). Copying and saving both go through text(), which
 * reads the box: they give out what was last shown, not what the feed holds by then.
 */
#include "ui/paper_tape.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/file_write.h"
#include "ui/qt_text.h"
#include "ui/tape_feed.h"

namespace mk61x::ui {

// Holds the feed by reference, so the feed must outlive the tape; the widgets belong to their Qt
// parent.
PaperTape::PaperTape(TapeFeed& feed, QWidget* parent)
    : QGroupBox(tr("Tape"), parent),
      feed_(feed),
      view_(new QPlainTextEdit(this)),
      dropped_(new QLabel(this)),
      copy_button_(new QPushButton(tr("Copy"), this)),
      save_button_(new QPushButton(tr("Save..."), this)),
      save_dialog_(FileDialogKind::Save, tr("Save the tape"), tr("Text (*.txt)|*.txt|All|*.*")) {
  setObjectName(QStringLiteral("PaperTape"));
  view_->setObjectName(QStringLiteral("TapeView"));
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  copy_button_->setObjectName(QStringLiteral("TapeCopyButton"));
  save_button_->setObjectName(QStringLiteral("TapeSaveButton"));
  reporter = [this](const QString& text) { QMessageBox::warning(this, title(), text); };
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(dropped_, 1);
  buttons->addWidget(copy_button_);
  buttons->addWidget(save_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);
  connect(copy_button_, &QPushButton::clicked, this, &PaperTape::copy);
  connect(save_button_, &QPushButton::clicked, this, &PaperTape::save);
  refresh();
}

void PaperTape::refresh() {
  const TapeFeed::Shown shown = feed_.shown();
  QString text;
  for (const std::string& line : shown.lines) {
    // The last line gets a line end too: "1" and "2" become "1\n2\n", and an empty feed gives an
    // empty box.
    text += to_qstring(line);
    text += u'\n';
  }
  view_->setPlainText(text);
  // setPlainText() leaves the cursor at the start, which would show the oldest lines instead of
  // the newest.
  view_->moveCursor(QTextCursor::End);
  view_->ensureCursorVisible();
  dropped_->setText(shown.dropped == 0 ? QString() : tr("Older lines let go: %1").arg(shown.dropped));
}

QString PaperTape::text() const { return view_->toPlainText(); }

QString PaperTape::dropped_text() const { return dropped_->text(); }

void PaperTape::copy() const { QApplication::clipboard()->setText(text()); }

void PaperTape::save() {
  const std::optional<QString> name = save_dialog_.ask(this, asker);
  // Without a name nothing is written and nothing is told.
  if (!name) return;
  const FileWrite written = write_file(*name, text().toUtf8());
  if (written.end != FileWrite::End::Written) reporter(write_failure_message(*name, written));
}

}  // namespace mk61x::ui
