#pragma once
// The whole window as the program starts it, for tests that drive it as a user would:
// typing into the editors, clicking its buttons, pressing keys in its boxes.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "ui/calculator_view.h"
#include "ui/engine_transfers.h"
#include "ui/main_window.h"
#include "ui/run_control.h"
#include "ui/sizing_label.h"
#include "ui/window_face.h"

namespace mk61x::testing {

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class WindowFixture {
 public:
  // A fresh calculator and window, shown and listed once, as at start-up.
  bool start() {
    start_without_showing();
    face_->show();
    return QTest::qWaitForWindowExposed(&window());
  }
  // The same, the window not shown yet.
  void start_without_showing() {
    calculator_ = std::make_unique<Calculator>();
    face_ = std::make_unique<ui::WindowFace>(*calculator_);
  }
  void stop() {
    face_.reset();
    calculator_.reset();
  }

  ui::WindowFace& face() { return *face_; }
  ui::MainWindow& window() { return face_->window(); }
  ui::CalculatorView& view() { return face_->view(); }
  const ui::MainWindowControls& c() { return window().controls(); }
  Calculator& calculator() { return *calculator_; }
  ui::RunControl& run_control() { return face_->run_control(); }

  // Starts a run with `start` (a click, a key) and waits until its results are shown.
  static constexpr int kRunTimeoutMs = 60'000;
  // The program editor's text stored, as its button stores it, to the end of the store.
  void store_program() {
    c().store_program_button->click();
    QTRY_VERIFY(!face().transfers().storing() && c().banner_label->text().isEmpty());
  }

  bool run_and_wait(const std::function<void()>& start) {
    QSignalSpy finished(&run_control(), &ui::RunControl::run_finished);
    start();
    return finished.wait(kRunTimeoutMs);
  }

  // Types `text` key by key, Cyrillic letters too, as a keyboard sends them.
  static void type_text(QWidget* widget, const QString& text) {
    for (QChar ch : text) {
      const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
    }
  }

  // Replaces the editor's text by typing each line followed by Enter.
  void type_lines(QPlainTextEdit* editor, std::initializer_list<const char*> lines) {
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    for (const char* line : lines) {
      type_text(editor, u(line));
      QTest::keyClick(editor, Qt::Key_Return);
    }
  }

  // The calculator's program list, set directly, and listed.
  void load_program(std::initializer_list<const char*> codes) {
    calculator().store_program_list(std::vector<std::string>(codes.begin(), codes.end()));
    view().refresh_listing();
  }

  QStringList listing() {
    QStringList lines;
    for (int i = 0; i < c().listing_box->count(); ++i) lines << c().listing_box->item(i)->text();
    return lines;
  }

 private:
  std::unique_ptr<Calculator> calculator_;
  std::unique_ptr<ui::WindowFace> face_;
};

}  // namespace mk61x::testing
