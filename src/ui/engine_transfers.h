#pragma once
// The transfers between the editors and the calculator: the program text stored (prepared,
// then assembled on the window's timers, listed when the assembler has finished), the
// listing fetched back into the program editor, the register lines stored into the
// register list, and the two clear buttons.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "calculator/calculator.h"

namespace mk61x {
class PacedProgramStore;
}

namespace mk61x::ui {

class CalculatorView;
class EditorMarks;
class ErrorBlinker;
class MainWindow;
class QtTimerService;

class EngineTransfers : public QObject {
  Q_OBJECT
 public:
  using Reporter = std::function<void(const QString& text)>;

  // All must outlive the transfers, which are the window's child.
  EngineTransfers(Calculator& calculator, MainWindow& window, CalculatorView& view, ErrorBlinker& blinker);
  ~EngineTransfers() override;

  // A program store also checks the text: its warnings are marked in the program editor.
  void store_program();
  void fetch_program();
  void store_registers();
  // "Cx" beside the register editor: the register list and the stack boxes emptied.
  void clear_registers();
  // The clear-all button: that, the register editor, the input field and the Output label.
  void clear_all();

  // How the user is told that a text is too long for any program (a message box over the
  // window); replaceable, so that tests open no message box.
  void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }
  const EditorMarks& marks() const { return *marks_; }
  EditorMarks& marks() { return *marks_; }

 private:
  Calculator& calculator_;
  MainWindow& window_;
  CalculatorView& view_;
  ErrorBlinker& blinker_;
  std::unique_ptr<QtTimerService> timers_;
  std::unique_ptr<PacedProgramStore> program_store_;
  EditorMarks* marks_;
  Reporter reporter_;
};

}  // namespace mk61x::ui
