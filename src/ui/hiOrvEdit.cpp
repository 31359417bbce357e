#include "ui/hiOrvEdit.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "calculator/value_texts.h"
#include "ui/qt_text.h"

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

// QLineEdit keeps a few pixels of its own on either side.
constexpr int kInnerMargin = 2;

QRect THIOrvEdit::text_room() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
}

bool THIOrvEdit::fits(const QString& text) const {
  return fontMetrics().horizontalAdvance(text) <= text_room().width() - 2 * kInnerMargin;
}

bool THIOrvEdit::elided() const { return !fits(text()); }

void THIOrvEdit::text_changed() {
  show_fit();
  if (!silent_) emit changed(text());
  silent_ = false;
}

void THIOrvEdit::show_fit() {
  const QString tip = elided() ? to_qstring(exponent_text_of_box(to_cp1251(text()))) : own_tool_tip_;
  if (toolTip() != tip) {
    setting_tool_tip_ = true;
    setToolTip(tip);
    setting_tool_tip_ = false;
  }
  update();
}

bool THIOrvEdit::event(QEvent* event) {
  // A tool tip given from outside is the box's own, shown while its text fits.
  if (event->type() == QEvent::ToolTipChange && !setting_tool_tip_) {
    own_tool_tip_ = toolTip();
    if (elided()) show_fit();
  }
  return QLineEdit::event(event);
}

void THIOrvEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  show_fit();
}

void THIOrvEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (hasFocus() || !elided()) return;
  // The mark covers the box's last characters, on the box's own ground.
  const QString mark(QChar(0x2026));
  const QRect room = text_room();
  const int width = fontMetrics().horizontalAdvance(mark) + 2 * kInnerMargin;
  const QRect covered(room.right() - width + 1, room.top(), width, room.height());
  QPainter painter(this);
  painter.fillRect(covered, palette().brush(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(covered, Qt::AlignCenter, mark);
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
