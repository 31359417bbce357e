#pragma once
// The whole window as the program starts it, for tests that drive it as a user would:
// typing into the editors, clicking its buttons, pressing keys in its boxes.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>
#include <initializer_list>
#include <memory>

#include "engine/engine_container.h"
#include "ui/main_window.h"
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
  EngineContainer& engine() { return window().engine(); }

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

  // The engine's program list, set directly, and listed.
  void load_program(std::initializer_list<const char*> codes) {
    StringList& program = engine().program_list();
    program.clear();
    for (const char* code : codes) program.append(code);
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
