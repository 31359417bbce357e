// Start-up: exactly "/i" as the first argument shows the info box alone and ends; every
// other command line starts the window and shows no box.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "ui/main_window.h"
#include "ui/start_up.h"

using mk61x::ui::MainWindow;

namespace {

template <typename Widget>
Widget* shown_top_level() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible()) return found;
  }
  return nullptr;
}

// Calls `check` on the window's thread as soon as `ready` holds, once.
void once_ready(std::function<bool()> ready, std::function<void()> check) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, ready = std::move(ready), check = std::move(check)] {
    if (!ready()) return;
    poll->stop();
    poll->deleteLater();
    check();
  });
  poll->start(10);
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT
 private slots:
  void asks_for_info_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("info");
    QTest::newRow("/i") << QStringList{"mk61x", "/i"} << true;
    QTest::newRow("/i and more") << QStringList{"mk61x", "/i", "x"} << true;
    QTest::newRow("/I") << QStringList{"mk61x", "/I"} << false;
    QTest::newRow("-i") << QStringList{"mk61x", "-i"} << false;
    QTest::newRow("/i second") << QStringList{"mk61x", "x", "/i"} << false;
    QTest::newRow("/i with a space") << QStringList{"mk61x", "/i "} << false;
    QTest::newRow("none") << QStringList{"mk61x"} << false;
  }
  void asks_for_info() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, info);
    QCOMPARE(mk61x::ui::asks_for_info(arguments), info);
  }

  void info_switch_shows_the_box_alone_and_ends() {
    bool seen = false;
    once_ready([] { return QApplication::activeModalWidget() != nullptr; },
               [&seen] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 QVERIFY(box);
                 QCOMPARE(box->windowTitle(), QStringLiteral("HiAsm Info"));
                 QCOMPARE(box->text(), QStringLiteral("This program made by HiAsm."));
                 QCOMPARE(box->standardButtons(), QMessageBox::Ok);
                 QVERIFY(!shown_top_level<MainWindow>());
                 seen = true;
                 box->button(QMessageBox::Ok)->click();
               });
    QCOMPARE(mk61x::ui::run_program(*qApp, {"mk61x", "/i"}), 0);
    QVERIFY(seen);
    QVERIFY(!shown_top_level<MainWindow>());
  }

  void other_switches_start_the_window_without_a_box_data() { asks_for_info_data(); }
  void other_switches_start_the_window_without_a_box() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, info);
    if (info) return;
    bool seen = false;
    once_ready([] { return shown_top_level<MainWindow>() != nullptr; },
               [&seen] {
                 QVERIFY(!shown_top_level<QMessageBox>());
                 QVERIFY(!QApplication::activeModalWidget());
                 seen = true;
                 shown_top_level<MainWindow>()->close();
               });
    QCOMPARE(mk61x::ui::run_program(*qApp, arguments), 0);
    QVERIFY(seen);
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
