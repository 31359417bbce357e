#pragma once
// The three transfers between the editors and the engine: the program text stored into the
// engine (prepared, then assembled on the window's timers, listed when the assembler has
// finished), the listing fetched back into the program editor, and the register lines
// stored into the engine's register list.
#include <QObject>

class QString;

namespace mk61x::ui {

class ErrorBlinker;
class MainWindow;

class EngineTransfers : public QObject {
  Q_OBJECT
 public:
  EngineTransfers(MainWindow& window, ErrorBlinker& blinker);

  void store_program();
  void fetch_program();
  void store_registers();

 private:
  MainWindow& window_;
  ErrorBlinker& blinker_;
};

}  // namespace mk61x::ui
