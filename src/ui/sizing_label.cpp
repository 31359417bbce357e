#include "ui/sizing_label.h"

#include <algorithm>

namespace mk61x::ui {

SizingLabel::SizingLabel(const QRect& box, bool centred, QWidget* parent)
    : QLabel(parent), box_(box), centred_(centred) {
  setTextFormat(Qt::PlainText);
  setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  setGeometry(box);
}

void SizingLabel::set_text(const QString& text) {
  setText(text);
  fit();
}

void SizingLabel::fit() {
  const QSize need = sizeHint();
  const int width = std::max(box_.width(), need.width());
  const int height = std::max(box_.height(), need.height());
  if (centred_) {
    setGeometry(box_.x() + (box_.width() - width) / 2, box_.y() + (box_.height() - height) / 2, width, height);
  } else {
    setGeometry(box_.x(), box_.y(), width, height);
  }
}

}  // namespace mk61x::ui
