// QString and the core's cp1251 bytes: every byte round-trips, Cyrillic lands on its code
// page bytes, and a character the code page lacks becomes the sign kNoFormChar (¤).
#include <QtTest>

#include "test_support.h"
#include "ui/qt_text.h"

using mk61x::ui::to_cp1251;
using mk61x::ui::to_qstring;

class QtTextTest : public QObject {
  Q_OBJECT
 private slots:
  void every_byte_round_trips() {
    std::string bytes;
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    QCOMPARE(to_qstring(bytes).size(), qsizetype(255));
    QVERIFY(to_cp1251(to_qstring(bytes)) == bytes);
  }

  void texts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Cyrillic") << QString::fromUtf8("ИП0 ёЁ") << QByteArray("\xC8\xCF\x30\x20\xB8\xA8");
    QTest::newRow("Latin") << QStringLiteral("x-П0") << QByteArray("x-\xCF\x30");
    QTest::newRow("empty") << QString() << QByteArray();
  }
  void texts() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(to_cp1251(text)), bytes);
    QCOMPARE(to_qstring(bytes.toStdString()), text);
  }

  void characters_outside_the_code_page_become_the_no_form_sign() {
    QCOMPARE(QByteArray::fromStdString(to_cp1251(QString::fromUtf8("a\u4E00b"))), QByteArray("a\xA4"
                                                                                             "b"));
  }
};

QTEST_MAIN(QtTextTest)
#include "qt_text_test.moc"
