#include "ui/line_fit.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <limits>

namespace mk61x::ui {

LineFit::LineFit(QPlainTextEdit& box) : QObject(&box), box_(box), laid_out_(box.font()) {
  connect(box.document(), &QTextDocument::contentsChange, this, &LineFit::changed);
  measure(0, std::numeric_limits<int>::max());
  refit();
}

void LineFit::changed(int position, int removed, int added) {
  QTextDocument* document = box_.document();
  if (removed > 0 && (document->isEmpty() || document->blockCount() <= kMeasuredWhole)) {
    widest_.clear();
    widest_advance_ = 0;
    measure(0, std::numeric_limits<int>::max());
  } else {
    measure(position, position + added);
  }
  refit();
}

// The lines that hold a character from `from` to `to`.
void LineFit::measure(int from, int to) {
  const QFontMetricsF metrics(laid_out_);
  QTextDocument* document = box_.document();
  for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
    const qreal advance = metrics.horizontalAdvance(block.text());
    if (advance > widest_advance_) {
      widest_advance_ = advance;
      widest_ = block.text();
    }
  }
}

void LineFit::refit() {
  // The room between the document's margins, less the caret's pixel.
  const qreal room = box_.viewport()->width() - 2 * box_.document()->documentMargin() - 1;
  int spacing = 100;
  QFont drawn = laid_out_;
  while (spacing > kTightestSpacing && QFontMetricsF(drawn).horizontalAdvance(widest_) > room) {
    drawn.setLetterSpacing(QFont::PercentageSpacing, --spacing);
  }
  if (spacing == spacing_) return;
  spacing_ = spacing;
  box_.setFont(drawn);
}

}  // namespace mk61x::ui
