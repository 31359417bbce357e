// The assembler's one-shot timers on Qt: one expiry per arming however often it is armed
// while running, none after a disarm, and an expiry may arm its timer again.
#include <QtTest>

#include "ui/qt_timer_service.h"

using namespace std::chrono_literals;

class QtTimerServiceTest : public QObject {
  Q_OBJECT
  mk61x::ui::QtTimerService service_;

 private slots:
  void starts_stopped() {
    int expiries = 0;
    const auto timer = service_.one_shot(0ms, [&] { ++expiries; });
    QVERIFY(!timer->running());
    QCoreApplication::processEvents();
    QCOMPARE(expiries, 0);
  }

  void arming_a_running_timer_gives_one_expiry() {
    int expiries = 0;
    const auto timer = service_.one_shot(12ms, [&] { ++expiries; });
    timer->arm();
    timer->arm();
    QVERIFY(timer->running());
    timer->arm();
    QTRY_VERIFY(!timer->running());
    QCoreApplication::processEvents();
    QCOMPARE(expiries, 1);
  }

  void disarm_stops_the_countdown() {
    int expiries = 0;
    const auto timer = service_.one_shot(0ms, [&] { ++expiries; });
    timer->arm();
    timer->disarm();
    QVERIFY(!timer->running());
    QCoreApplication::processEvents();
    QCOMPARE(expiries, 0);
  }

  void an_expiry_may_arm_again() {
    int expiries = 0;
    std::unique_ptr<mk61x::OneShotTimer> timer;
    timer = service_.one_shot(1ms, [&] {
      if (++expiries < 3) timer->arm();
    });
    timer->arm();
    QTRY_COMPARE(expiries, 3);
    QVERIFY(!timer->running());
  }
};

QTEST_MAIN(QtTimerServiceTest)
#include "qt_timer_service_test.moc"
