#include "ui/line_fit.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

namespace mk61x::ui {

LineFit::LineFit(QPlainTextEdit& box) : QObject(&box), box_(box), laid_out_(box.font()) {
  connect(&box, &QPlainTextEdit::textChanged, this, &LineFit::refit);
}

void LineFit::refit() {
  const QFontMetricsF metrics(laid_out_);
  QString widest;
  qreal widest_advance = 0;
  for (QTextBlock block = box_.document()->begin(); block.isValid(); block = block.next()) {
    const qreal advance = metrics.horizontalAdvance(block.text());
    if (advance > widest_advance) {
      widest_advance = advance;
      widest = block.text();
    }
  }
  // The room between the document's margins, less the caret's pixel.
  const qreal room = box_.viewport()->width() - 2 * box_.document()->documentMargin() - 1;
  int spacing = 100;
  QFont drawn = laid_out_;
  while (spacing > kTightestSpacing && QFontMetricsF(drawn).horizontalAdvance(widest) > room) {
    drawn.setLetterSpacing(QFont::PercentageSpacing, --spacing);
  }
  if (spacing == spacing_) return;
  spacing_ = spacing;
  box_.setFont(drawn);
}

}  // namespace mk61x::ui
