#pragma once
// Keeps the lines of a multi-line box readable whole: when its widest line is wider than the
// box, the letters are drawn a little closer together, just enough for that line to fit, so
// a register line in SCI form ("1199:  -1.23456789012346E-0025") shows its exponent without
// a scroll. A line that would need them closer than kTightestSpacing is scrolled to instead.
// The box keeps its place, its size and its font.
//
// Only the lines a change touches are measured, so a text of 200000 lines filled in by
// pieces costs one measure a line. Where lines go from a long text, the widest line measured
// stays the widest until the text is emptied (a text of a few thousand lines is measured
// whole again).
#include <QFont>
#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace mk61x::ui {

class LineFit : public QObject {
  Q_OBJECT
 public:
  // Letter spacing in percent of the font's own.
  static constexpr int kTightestSpacing = 85;
  // Texts of at most this many lines are measured whole when lines go.
  static constexpr int kMeasuredWhole = 5000;

  // Follows every change of the box's text; goes with the box.
  explicit LineFit(QPlainTextEdit& box);

  int spacing() const { return spacing_; }

 private:
  void changed(int position, int removed, int added);
  void measure(int from, int to);
  void refit();

  QPlainTextEdit& box_;
  QFont laid_out_;
  int spacing_ = 100;
  QString widest_;
  qreal widest_advance_ = 0;
};

}  // namespace mk61x::ui
