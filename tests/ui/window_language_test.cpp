// The window's language: the built-in Russian translation is loaded whatever the system's
// locale, and every identifier the core hands the window, and every reason the system gives
// for a failed write, has its Russian text; Qt's own dialogs and menus speak Russian too;
// anything else is shown as it came.
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "asm/text_warning.h"
#include "engine/error_cause.h"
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
    // Every cause of an error stop.
    for (std::size_t c = 0; c < static_cast<std::size_t>(mk61x::ErrorCause::Count); ++c) {
      const auto cause = static_cast<mk61x::ErrorCause>(c);
      const QString key = mk61x::ui::to_qstring(mk61x::error_cause_text(cause));
      QTest::newRow(qPrintable(QStringLiteral("cause: ") + mk61x::ui::to_qstring(mk61x::error_cause_id(cause))))
          << key << mk61x::ui::cause_text(mk61x::error_cause_id(cause), mk61x::error_cause_text(cause));
    }
    // Every kind of warning the core knows, with its pieces filled in.
    for (const mk61x::WarningKindInfo& kind : mk61x::warning_kinds()) {
      mk61x::TextWarning made = mk61x::make_warning(3, kind.kind, {"piece1", "piece2", "piece3", "piece4"});
      const mk61x::Warning warning{made.line, made.id(), made.args, made.text};
      const QString key = mk61x::ui::to_qstring(warning.text);
      QTest::newRow(qPrintable(QStringLiteral("warning: ") + mk61x::ui::to_qstring(kind.id)))
          << key << mk61x::ui::warning_text(warning);
    }
  }
  void every_core_identifier_and_system_reason_is_russian() {
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QVERIFY2(is_russian(shown), qPrintable(shown));
    QVERIFY(!shown.contains(key));
    // A warning keeps every piece its English text names.
    for (const char* piece : {"piece1", "piece2", "piece3", "piece4"})
      QCOMPARE(shown.contains(QLatin1StringView(piece)), key.contains(QLatin1StringView(piece)));
  }

  // Qt's own texts speak Russian too: the file dialogs and an editor's context menu.
  void qt_s_own_dialogs_and_menus_are_russian() {
    QVERIFY(mk61x::ui::qt_speaks_russian());
    QFileDialog dialog(nullptr, QStringLiteral("Open program MK-61..."));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    for (QPushButton* button : buttons)
      QVERIFY2(button->text().isEmpty() || is_russian(button->text()), qPrintable(button->text()));
    // "Look in", "File name", "Files of type"
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    QVERIFY(labels.size() >= 3);
    for (QLabel* label : labels)
      QVERIFY2(label->text().isEmpty() || is_russian(label->text()), qPrintable(label->text()));
    QVERIFY(is_russian(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")));
    QPlainTextEdit editor;
    const std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) QVERIFY2(is_russian(action->text()), qPrintable(action->text()));
  }

  void anything_else_is_shown_as_it_came() {
    QCOMPARE(core_text("no.such.identifier"), QStringLiteral("no.such.identifier"));
    QCOMPARE(system_reason(QStringLiteral("Нет места на устройстве")), QStringLiteral("Нет места на устройстве"));
  }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
