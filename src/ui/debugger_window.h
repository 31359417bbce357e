#pragma once
// The debugger's own window, beside the main one: its status line, which tells why the last
// run stopped; the history switch that stepping back needs (on at start) with how many codes
// it keeps; the switch of the paper tape "Лента" (off at start) and the tape itself; and a
// line naming the keys.
#include <QWidget>

class QCheckBox;
class QLabel;

namespace mk61x::ui {

class PaperTape;
class TapeFeed;

class DebuggerWindow : public QWidget {
  Q_OBJECT
 public:
  DebuggerWindow(TapeFeed& feed, QWidget* parent);

  // Beside `main`, to its right, shown and raised, the main window keeping the focus.
  void show_beside(QWidget& main);

  void set_status(const QString& text);
  QString status() const;
  void show_history_count(std::size_t kept);

  bool history_on() const;
  bool tape_on() const;
  QCheckBox* history_check() const { return history_check_; }
  QCheckBox* tape_check() const { return tape_check_; }
  PaperTape& tape() const { return *tape_; }

 private:
  QLabel* status_line_;
  QCheckBox* history_check_;
  QLabel* history_count_;
  QCheckBox* tape_check_;
  PaperTape* tape_;
};

}  // namespace mk61x::ui
