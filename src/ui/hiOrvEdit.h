#pragma once
// THIOrvEdit, the single-line text box of the step box, the Input box and the stack boxes:
// its text can be set with or without a change notification, Enter can be taken over as a
// notification of its own, and its text is pulled whenever someone needs it.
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

 signals:
  // Enter in the box, with its text. While something listens, the key stops here and
  // never reaches the box; otherwise the box handles Enter as usual.
  void enter_pressed(const QString& text);
  // The text changed by typing or by set_text, with the new text.
  void changed(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void replace_text(const QString& text);
  bool fits(const QString& text) const;
  void text_changed();

  bool silent_ = false;  // the next change goes unreported
};

}  // namespace mk61x::ui
