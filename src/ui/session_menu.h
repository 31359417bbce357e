#pragma once
// The whole session as a file of the user's choosing: the menu of the session button (the
// corner left of the hint) and its two shortcuts, Ctrl+Shift+S to save the session into a
// file and Ctrl+Shift+O to load one, a session or a state file mk61x-cli wrote.
//
// Who asks for the file name and how a failure is told can be replaced, so that the tests
// open no dialog and no message box.
#include <QObject>
#include <QString>
#include <functional>

#include "ui/file_dialog.h"

class QAction;

namespace mk61x::ui {

class MainWindow;
class SessionKeeper;

class SessionMenu : public QObject {
  Q_OBJECT
 public:
  using Reporter = std::function<void(const QString& text)>;

  // Both must outlive the menu, which is the window's child.
  SessionMenu(MainWindow& window, SessionKeeper& keeper);

  void save_session();
  void load_session();

  void set_asker(FileAsker asker) { asker_ = std::move(asker); }
  void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }

  QAction& save_action() { return *save_; }
  QAction& load_action() { return *load_; }

 private:
  MainWindow& window_;
  SessionKeeper& keeper_;
  QAction* save_;
  QAction* load_;
  FileDialog save_dialog_;
  FileDialog load_dialog_;
  FileAsker asker_ = ask_with_file_dialog;
  Reporter reporter_;
};

}  // namespace mk61x::ui
