#pragma once
// The paper tape "Лента": the lines of its feed in a box that reads like a printer's paper,
// how many older lines it let go, and two buttons that copy it to the clipboard or save it as
// a text file.
#include <QGroupBox>
#include <QString>

#include "ui/file_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mk61x::ui {

class TapeFeed;

class PaperTape : public QGroupBox {
  Q_OBJECT
 public:
  PaperTape(TapeFeed& feed, QWidget* parent);

  // Shows what the feed holds now.
  void refresh();
  // The tape as text, one line each, older lines not counted.
  QString text() const;
  QString dropped_text() const;
  void copy() const;
  // Asks for a file name and writes the tape there as UTF-8 text, telling a failure.
  void save();

  // Who asks for the file name: the platform's dialog unless a test says otherwise.
  FileAsker asker = ask_with_file_dialog;
  // How a failed save is told: a message box unless a test says otherwise.
  std::function<void(const QString&)> reporter;

 private:
  TapeFeed& feed_;
  QPlainTextEdit* view_;
  QLabel* dropped_;
  QPushButton* copy_button_;
  QPushButton* save_button_;
  FileDialog save_dialog_;
};

}  // namespace mk61x::ui
