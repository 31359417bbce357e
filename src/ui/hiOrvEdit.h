#pragma once
// THIOrvEdit, the single-line text box of the step box, the Input box and the stack boxes:
// its text can be set with or without a change notification, Enter can be taken over as a
// notification of its own, and its text is pulled whenever someone needs it.
//
// A text too long for the box (X = 1E-50 is a text of 52 characters) shows an elision mark
// "…" at the box's right end while the box is not being typed in, and the value it stands
// for in exponent form ("1E-50") as the box's tool tip; the text itself stays as it is.
#include <QLineEdit>

namespace mk61x::ui {

class THIOrvEdit : public QLineEdit {
  Q_OBJECT
 public:
  // The initial text causes no change notification.
  explicit THIOrvEdit(const QString& initial_text = {}, QWidget* parent = nullptr);

  // Both show the start of a text too long for the box; the caret goes there. A text that
  // fits has the caret at its end, as after typing it.
  // Input 0: replaces the text; a change notification follows.
  void set_text(const QString& text);
  // Input 1: replaces the text; no change notification follows. Only this one change is
  // kept quiet: the user's next edit is reported again.
  void set_text_silently(const QString& text);

  // Whether the text is too long for the box, its end hidden behind the elision mark.
  bool elided() const;

 signals:
  // Enter in the box, with its text. While something listens, the key stops here and
  // never reaches the box; otherwise the box handles Enter as usual.
  void enter_pressed(const QString& text);
  // The text changed by typing or by set_text, with the new text.
  void changed(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void replace_text(const QString& text);
  bool fits(const QString& text) const;
  QRect text_room() const;
  void text_changed();
  // The tool tip as the text asks for it: the value's exponent form, or the box's own.
  void show_fit();

  bool silent_ = false;  // the next change goes unreported
  QString own_tool_tip_;
  bool setting_tool_tip_ = false;
};

}  // namespace mk61x::ui
