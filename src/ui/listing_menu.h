#pragma once
// The context menu of a listing line: its breakpoint, the breakpoint's condition («X=0»,
// «R5>100»), a register to watch, a run to the line, and the debugger's window. What it set
// shows in the line's tool tip.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QListWidget;
class QMenu;

namespace mk61x::ui {

class Debugger;
class ListingMarks;

class ListingMenu : public QObject {
  Q_OBJECT
 public:
  // All must outlive the menu, which is the listing's child.
  ListingMenu(QListWidget& listing, ListingMarks& marks, Debugger& debugger);

  // The menu of line `row`, for the caller to show (and delete).
  QMenu* menu_for(int row);

  // Asks for a text: a dialog over the listing unless a test answers instead.
  std::function<std::optional<QString>(const QString& title, const QString& label, const QString& text)> ask_text;
  // Tells what was refused: a message box unless a test listens instead.
  std::function<void(const QString& text)> report;

  void ask_condition(int row);
  void ask_watch(int row);

 private:
  QListWidget& listing_;
  ListingMarks& marks_;
  Debugger& debugger_;
};

}  // namespace mk61x::ui
