#pragma once
// A label that sizes itself to its text. Its place and size as laid out are its smallest
// box: a text too wide or too tall for it widens the label (a centred label about its
// centre, any other to the right), so no text is ever cut off.
#include <QLabel>
#include <QRect>

namespace mk61x::ui {

class SizingLabel : public QLabel {
  Q_OBJECT
 public:
  SizingLabel(const QRect& box, bool centred, QWidget* parent);

  void set_text(const QString& text);

 private:
  void fit();

  QRect box_;
  bool centred_;
};

}  // namespace mk61x::ui
