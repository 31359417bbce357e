#include "ui/hiOrvEdit.h"

#include <QKeyEvent>
#include <QMetaMethod>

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
void THIOrvEdit::replace_text(const QString& text) {
  if (text == this->text()) {
    text_changed();
  } else {
    setText(text);
  }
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
