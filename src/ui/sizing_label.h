#pragma once
// A label that sizes itself to its text. Its place and size as laid out are its smallest
// box: a text too wide or too tall for it widens the label (a centred label about its
// centre, any other to the right), so no text is ever cut off. A label that keeps its box
// instead draws such a text smaller, just small enough to fit, and never moves.
#include <QLabel>
#include <QRect>

namespace mk61x::ui {

class SizingLabel : public QLabel {
  Q_OBJECT
 public:
  enum class Fit { GrowBox, ShrinkText };

  SizingLabel(const QRect& box, bool centred, QWidget* parent, Fit fit = Fit::GrowBox);

  void set_text(const QString& text);

  // The font the text is drawn in: the label's own, or the fitting size of it.
  QFont drawn_font() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fit();

  QRect box_;
  bool centred_;
  Fit fit_;
};

}  // namespace mk61x::ui
