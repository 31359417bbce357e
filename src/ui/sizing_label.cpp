/*
 * Fits a label and its text to each other in one of two ways. Growing happens when the text is
 * set, by changing the geometry; shrinking happens at each painting, by picking a smaller font and
 * leaving the geometry alone.
 */
#include "ui/sizing_label.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace mk61x::ui {

SizingLabel::SizingLabel(const QRect& box, bool centred, QWidget* parent, Fit fit)
    : QLabel(parent), box_(box), centred_(centred), fit_(fit) {
  setTextFormat(Qt::PlainText);
  setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  setGeometry(box);
}

void SizingLabel::set_text(const QString& text) {
  setText(text);
  fit();
}

void SizingLabel::fit() {
  if (fit_ == Fit::ShrinkText) return;
  // The hint depends on the font, so the font has to be set before the text.
  const QSize need = sizeHint();
  const int width = std::max(box_.width(), need.width());
  const int height = std::max(box_.height(), need.height());
  if (centred_) {
    // A box at x 10, 100 wide, with a text that needs 140, gives x = 10 + (100 - 140) / 2 = -10:
    // 20 more on either side.
    setGeometry(box_.x() + (box_.width() - width) / 2, box_.y() + (box_.height() - height) / 2, width, height);
  } else {
    setGeometry(box_.x(), box_.y(), width, height);
  }
}

// The ink of the text stays inside the box. The text is centred by its advance, so an
// italic letter that leans past it needs that much room on either side.
QFont SizingLabel::drawn_font() const {
  QFont drawn = font();
  if (fit_ == Fit::GrowBox || text().isEmpty()) return drawn;
  const QSize room = contentsRect().size();
  // Goes down one pixel at a time and stops at 2 even if that does not fit.
  for (int size = drawn.pixelSize(); size > 1; --size) {
    drawn.setPixelSize(size);
    const QFontMetrics metrics(drawn);
    const QRect ink = metrics.tightBoundingRect(text());
    const int advance = metrics.horizontalAdvance(text());
    // QRect::right() is the last pixel inside, hence the + 1. Ink from -2 to 52 with an advance of
    // 50 leans out by 3 and 2, so 50 + 2 * 3 = 56 is needed.
    const int overhang = std::max({0, ink.right() + 1 - advance, -ink.left()});
    if (advance + 2 * overhang <= room.width() && ink.height() <= room.height()) break;
  }
  return drawn;
}

void SizingLabel::paintEvent(QPaintEvent* event) {
  if (fit_ == Fit::GrowBox) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(drawn_font());
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), text(),
                        foregroundRole());
}

}  // namespace mk61x::ui
