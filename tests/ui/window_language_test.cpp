// The window's language: the built-in Russian translation is loaded whatever the system's
// locale, and every identifier the core hands the window, and every reason the system gives
// for a failed write, has its Russian text; anything else is shown as it came.
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include "ui/core_texts.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"

using mk61x::ui::core_text;
using mk61x::ui::system_reason;

namespace {

bool is_russian(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]"))); }

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(mk61x::ui::use_window_language(*qApp));
  }

  void every_core_identifier_and_system_reason_is_russian_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    for (std::string_view id : mk61x::ui::core_text_identifiers()) {
      const QString key = mk61x::ui::to_qstring(id);
      QTest::newRow(qPrintable(QStringLiteral("core: ") + key)) << key << core_text(id);
    }
    for (std::string_view reason : mk61x::ui::system_reasons()) {
      const QString key = QString::fromUtf8(reason.data(), qsizetype(reason.size()));
      QTest::newRow(qPrintable(QStringLiteral("system: ") + key)) << key << system_reason(key);
    }
  }
  void every_core_identifier_and_system_reason_is_russian() {
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QVERIFY2(is_russian(shown), qPrintable(shown));
    QVERIFY(!shown.contains(key));
  }

  void anything_else_is_shown_as_it_came() {
    QCOMPARE(core_text("no.such.identifier"), QStringLiteral("no.such.identifier"));
    QCOMPARE(system_reason(QStringLiteral("Нет места на устройстве")), QStringLiteral("Нет места на устройстве"));
  }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
