#pragma once
// The listing box filled by pieces, as many lines as fit in a few milliseconds each turn of
// the event loop, so that the listing of a program of 200000 steps comes while the window
// goes on answering. A listing that fits in the first piece is in before the call returns.
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class QListWidget;

namespace mk61x::ui {

class ListingFill : public QObject {
  Q_OBJECT
 public:
  // Goes with the box.
  explicit ListingFill(QListWidget& box);

  // Appends the lines (cp1251) to the box, then calls `done`. A fill going on ends where it
  // has come, without its `done`.
  void fill(std::vector<std::string> lines, std::function<void()> done);
  // Ends the fill going on where it has come, without its `done`.
  void stop();

 private:
  void piece();

  QListWidget& box_;
  QTimer next_piece_;
  std::vector<std::string> lines_;  // the fill's, while it goes on
  std::size_t next_ = 0;
  std::function<void()> done_;
};

}  // namespace mk61x::ui
