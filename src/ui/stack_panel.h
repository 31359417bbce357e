#pragma once
// The stack panel: one THIOrvEdit for each of X, Y, Z, T and Bx, from top to bottom, with
// the stack lift on their texts. Enter in any box asks for a run with that box's text.
#include <QFrame>
#include <array>
#include <utility>
#include <vector>

#include "ui/hiOrvEdit.h"

namespace mk61x::ui {

class StackPanel : public QFrame {
  Q_OBJECT
 public:
  // In the order the engine pulls them (pulls 1 to 5).
  enum class Register { X, Y, Z, T, Bx };
  static constexpr std::size_t kRegisters = 5;

  explicit StackPanel(QWidget* parent = nullptr);

  // Inputs 4 to 0: the box of `which` := text, with its change notification.
  void set(Register which, const QString& text);
  // Input 6: every box := text, silently, in the order Bx, T, Z, Y, X.
  void set_all_silently(const QString& text);
  // Input 7, the stack lift В↑: T := Z, then Z := Y, then Y := X, silently; X keeps its text.
  void lift();

  QString text(Register which) const { return box(which)->text(); }
  THIOrvEdit* box(Register which) const { return boxes_[static_cast<std::size_t>(which)]; }

  // The boxes with their places in the window's tab order.
  std::vector<std::pair<int, QWidget*>> tab_stops() const;

 signals:
  void enter_pressed(const QString& text);

 private:
  std::array<THIOrvEdit*, kRegisters> boxes_{};
};

}  // namespace mk61x::ui
