#pragma once
// The whole window as the program starts it, for tests that drive it as a user would:
// typing into the editors, clicking its buttons, pressing keys in its boxes.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "ui/main_window.h"
#include "ui/run_control.h"
#include "ui/session.h"

namespace mk61x::testing {

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class SessionFixture {
 public:
  // A fresh window, shown and listed once, as at start-up.
  bool start() {
    session_ = std::make_unique<ui::Session>();
    session_->show();
    return QTest::qWaitForWindowExposed(&window());
  }
  void stop() { session_.reset(); }

  ui::Session& session() { return *session_; }
  ui::MainWindow& window() { return session_->window(); }
  const ui::MainWindowControls& c() { return window().controls(); }
  Calculator& calculator() { return window().calculator(); }
  ui::RunControl& run_control() { return session_->run_control(); }

  // Starts a run with `start` (a click, a key) and waits until its results are shown.
  static constexpr int kRunTimeoutMs = 60'000;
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
    window().refresh_listing();
  }

  QStringList listing() {
    QStringList lines;
    for (int i = 0; i < c().listing_box->count(); ++i) lines << c().listing_box->item(i)->text();
    return lines;
  }

 private:
  std::unique_ptr<ui::Session> session_;
};

}  // namespace mk61x::testing
