#pragma once
// The transfers between the editors and the calculator: the program text stored (prepared,
// then assembled on the window's timers, listed when the assembler has finished), the
// listing fetched back into the program editor, the register lines stored into the
// register list, and the two clear buttons.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  // The editor's lines are read by pieces first (paced_editor.h), then walked at speed; a
  // program whose codes differ from the one before loses its breakpoints.
  void store_program();
  // The listing into the program editor, as one step that Undo takes back.
  void fetch_program();
  // The register lines are read by pieces, checked (their warnings marked in the register
  // editor) and stored; `then`, when given, once they are the calculator's.
  void store_registers(std::function<void()> then = {});
  // "Cx" beside the register editor: the register list and the stack boxes emptied.
  void clear_registers();
  // The clear-all button: that, the register editor, the input field and the Output label.
  void clear_all();

  // How the user is told that a text is too long for any program (a message box over the
  // window); replaceable, so that tests open no message box.
  void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }
  const EditorMarks& marks() const { return *marks_; }
  EditorMarks& marks() { return *marks_; }

  // Whether a store goes on: its text being read, or a program's walk.
  bool storing() const;
  // Calls `then` once no store goes on: at once when none does.
  void when_stored(std::function<void()> then);
  // Whether the register editor holds text the calculator does not: typed or loaded since
  // its last store or refresh.
  bool registers_edited() const { return registers_edited_; }
  void set_registers_edited() { registers_edited_ = true; }

 private:
  Calculator& calculator_;
  MainWindow& window_;
  CalculatorView& view_;
  ErrorBlinker& blinker_;
  std::unique_ptr<QtTimerService> timers_;
  std::unique_ptr<PacedProgramStore> program_store_;
  void store_ended();

  EditorMarks* marks_;
  EditorMarks* register_marks_;
  Reporter reporter_;
  int stores_ = 0;  // stores begun and not yet ended
  std::vector<std::function<void()>> after_stores_;
  std::vector<std::string> codes_before_;  // the program a store replaces
  bool registers_edited_ = false;
};

}  // namespace mk61x::ui
