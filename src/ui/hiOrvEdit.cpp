#include "ui/hiOrvEdit.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QStyle>
#include <QStyleOptionFrame>

namespace mk61x::ui {

THIOrvEdit::THIOrvEdit(const QString& initial_text, QWidget* parent) : QLineEdit(initial_text, parent) {
  connect(this, &QLineEdit::textChanged, this, &THIOrvEdit::text_changed);
}

void THIOrvEdit::set_text(const QString& text) {
  silent_ = false;
  replace_text(text);
}

void THIOrvEdit::set_text_silently(const QString& text) {
  silent_ = true;
  replace_text(text);
}

// QLineEdit reports no change when the new text equals the old one; the box still counts
// one change per replacement, so that a quiet replacement never silences the next edit.
// The box shows the part of its text around the caret, which a replacement puts at the end:
// a text too long for the box gets the caret at its start instead, so that the box shows
// where a number's significant digits are, not the last zeros of it.
void THIOrvEdit::replace_text(const QString& text) {
  if (text == this->text()) {
    text_changed();
  } else {
    setText(text);
  }
  if (!fits(text)) setCursorPosition(0);
}

bool THIOrvEdit::fits(const QString& text) const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
  // QLineEdit keeps a few pixels of its own on either side.
  constexpr int kInnerMargins = 2 * 2;
  return fontMetrics().horizontalAdvance(text) <= room.width() - kInnerMargins;
}

void THIOrvEdit::text_changed() {
  if (!silent_) emit changed(text());
  silent_ = false;
}

void THIOrvEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && isSignalConnected(QMetaMethod::fromSignal(&THIOrvEdit::enter_pressed))) {
    emit enter_pressed(text());
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace mk61x::ui
