#pragma once
// The three transfers between the editors and the engine: the program text stored into the
// engine (prepared, then assembled on the window's timers, listed when the assembler has
// finished), the listing fetched back into the program editor, and the register lines
// stored into the engine's register list.
#include <QObject>
#include <QString>
#include <functional>

namespace mk61x::ui {

class EditorMarks;
class ErrorBlinker;
class MainWindow;

class EngineTransfers : public QObject {
  Q_OBJECT
 public:
  using Reporter = std::function<void(const QString& text)>;

  EngineTransfers(MainWindow& window, ErrorBlinker& blinker);

  // A program store also checks the text: its warnings are marked in the program editor.
  void store_program();
  void fetch_program();
  void store_registers();

  // How the user is told that a text is too long for any program (a message box over the
  // window); replaceable, so that tests open no message box.
  void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }
  const EditorMarks& marks() const { return *marks_; }

 private:
  MainWindow& window_;
  ErrorBlinker& blinker_;
  EditorMarks* marks_;
  Reporter reporter_;
};

}  // namespace mk61x::ui
