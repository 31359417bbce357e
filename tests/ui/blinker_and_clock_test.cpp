// The two timer displays: the error blinker's rhythm, restart and stop on the banner, and the
// clock's text with its blinking separator.
#include <QtTest>

#include "ui/clock.h"
#include "ui/error_blinker.h"
#include "ui/sizing_label.h"

using mk61x::ui::Clock;
using mk61x::ui::ErrorBlinker;
using mk61x::ui::SizingLabel;

class BlinkerAndClockTest : public QObject {
  Q_OBJECT
 private slots:
  // "Error" a tick after the start, blank a tick later, and so on.
  void the_blinker_shows_error_every_other_tick() {
    SizingLabel banner({0, 0, 90, 30}, true, nullptr);
    ErrorBlinker blinker(banner);
    QVERIFY(!blinker.blinking());
    blinker.start();
    QVERIFY(blinker.blinking());
    QCOMPARE(blinker.timer().interval(), 1000);
    QCOMPARE(banner.text(), QString());
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
      blinker.tick();
      shown << banner.text();
    }
    QCOMPARE(shown, (QStringList{"Error", "", "Error", ""}));
  }

  void a_second_start_restarts_the_rhythm() {
    SizingLabel banner({0, 0, 90, 30}, true, nullptr);
    ErrorBlinker blinker(banner);
    blinker.start();
    blinker.tick();
    QCOMPARE(banner.text(), QStringLiteral("Error"));
    blinker.start();
    QCOMPARE(banner.text(), QString());  // blank at once
    blinker.tick();
    QCOMPARE(banner.text(), QStringLiteral("Error"));
  }

  void stop_blanks_the_banner_and_the_next_start_begins_blank() {
    SizingLabel banner({0, 0, 90, 30}, true, nullptr);
    ErrorBlinker blinker(banner);
    blinker.start();
    blinker.tick();
    blinker.stop();
    QVERIFY(!blinker.blinking());
    QCOMPARE(banner.text(), QString());
    blinker.start();
    blinker.tick();
    QCOMPARE(banner.text(), QStringLiteral("Error"));  // the phase went back to off
  }

  void clock_texts_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::newRow("9:05") << QTime(9, 5) << "9:05 "
                          << "9 05 ";
    QTest::newRow("14:30") << QTime(14, 30) << "14:30 "
                           << "14 30 ";
    QTest::newRow("00:07") << QTime(0, 7) << "0:07 "
                           << "0 07 ";
    QTest::newRow("23:59") << QTime(23, 59, 59) << "23:59 "
                           << "23 59 ";
  }
  void clock_texts() {
    QFETCH(QTime, time);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QCOMPARE(mk61x::ui::clock_text(time, true), on);
    QCOMPARE(mk61x::ui::clock_text(time, false), off);
  }

  // Runs from the start; the first tick shows ":", and each tick reads the time afresh.
  void the_clock_ticks_with_the_separator_on_first() {
    SizingLabel label({0, 0, 40, 20}, true, nullptr);
    label.set_text(" -- : --");
    QTime now(9, 5);
    Clock clock(label, [&now] { return now; });
    QVERIFY(clock.timer().isActive());
    QCOMPARE(clock.timer().interval(), 1000);
    QCOMPARE(label.text(), QStringLiteral(" -- : --"));
    clock.tick();
    QCOMPARE(label.text(), QStringLiteral("9:05 "));
    now = QTime(9, 6);
    clock.tick();
    QCOMPARE(label.text(), QStringLiteral("9 06 "));
    clock.tick();
    QCOMPARE(label.text(), QStringLiteral("9:06 "));
  }
};

QTEST_MAIN(BlinkerAndClockTest)
#include "blinker_and_clock_test.moc"
