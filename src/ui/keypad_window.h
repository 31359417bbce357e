#pragma once
// The keypad window: the calculator's display with its marks, the angle switch and the
// thirty keys of its front panel, each with its F and K labels. It holds no calculator: the
// keypad (keypad.h) brings it to life. A click on a key, or its key on the computer's
// keyboard while the window has the focus, sends key_pressed(). The keyboard key of every
// calculator key shows over it while Ctrl is held, and with the help under the keys while
// the "Keyboard" button is down.
#include <QWidget>
#include <array>

#include "calculator/keys.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace mk61x::ui {

class KeypadWindow : public QWidget {
  Q_OBJECT
 public:
  // A window of its own over `parent`, which it closes with.
  explicit KeypadWindow(QWidget* parent);

  // The display: its text, the marks of a waiting F or K and of ПРГ, and the tool tip that
  // tells why after an error.
  void show_display(const QString& text, bool f, bool k, bool programming, const QString& error);

  QPushButton* key_button(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
  QLabel* display() const { return display_; }
  QRadioButton* radians() const { return radians_; }
  QRadioButton* grads() const { return grads_; }
  QRadioButton* degrees() const { return degrees_; }
  QPushButton* keyboard_button() const { return keyboard_button_; }
  bool keyboard_map_shown() const;

 signals:
  void key_pressed(Key key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* make_key(Key key);
  void show_keyboard_map(bool held);

  QLabel* display_;
  QLabel* f_mark_;
  QLabel* k_mark_;
  QLabel* programming_mark_;
  QRadioButton* radians_;
  QRadioButton* grads_;
  QRadioButton* degrees_;
  QPushButton* keyboard_button_;
  QLabel* help_;
  std::array<QPushButton*, kKeyCount> keys_{};
  std::array<QLabel*, kKeyCount> keyboard_keys_{};
  bool control_held_ = false;
};

}  // namespace mk61x::ui
