// The file dialogs: "|" filter strings in Qt's form, open and save modes, and the file
// name and filter entry a dialog starts with after a confirmation and after a cancel.
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ui/file_dialog.h"

using mk61x::ui::FileDialog;
using mk61x::ui::FileDialogKind;

namespace {

const QString kProgramFilter = QStringLiteral("HEX-code MK61 (*.61)|*.61|Code MK-61 (*.cod)|*.cod|All|*.*");

// Picks `file` in a shown dialog, as typing its name does. QFileDialog lists its folder in a
// thread and clears the typed name when that listing arrives; the name is put back in the
// same turn of the event loop as the confirmation, so nothing can come in between.
void pick(QFileDialog& shown, const QString& file) {
  shown.selectFile(file);
  shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(file).fileName());
}

// Runs `act` on the dialog once it is shown.
void when_shown(std::function<void(QFileDialog&)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll->stop();
    poll->deleteLater();
    act(*dialog);
  });
  poll->start(10);
}

}  // namespace

class FileDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void name_filters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("qt_filters");
    QTest::newRow("programs") << kProgramFilter << QStringList{"HEX-code MK61 (*.61)", "Code MK-61 (*.cod)", "All (*)"};
    QTest::newRow("registers: no pattern") << QStringLiteral("All") << QStringList{"All (*)"};
    QTest::newRow("several patterns") << QStringLiteral("Texts|*.txt;*.log") << QStringList{"Texts (*.txt *.log)"};
    QTest::newRow("description without its pattern") << QStringLiteral("Code|*.cod") << QStringList{"Code (*.cod)"};
  }
  void name_filters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, qt_filters);
    QCOMPARE(mk61x::ui::name_filters(filter), qt_filters);
  }

  void open_dialog_remembers_the_confirmed_name_until_a_cancel() {
    QTemporaryDir folder;
    const QString file = folder.filePath("prog.cod");
    {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FileDialog dialog(FileDialogKind::Open, "Open program MK-61...", kProgramFilter);

    when_shown([&](QFileDialog& shown) {
      QCOMPARE(shown.windowTitle(), QStringLiteral("Open program MK-61..."));
      QCOMPARE(shown.acceptMode(), QFileDialog::AcceptOpen);
      QCOMPARE(shown.fileMode(), QFileDialog::ExistingFile);
      QCOMPARE(shown.nameFilters(), mk61x::ui::name_filters(kProgramFilter));
      QCOMPARE(shown.selectedNameFilter(), QStringLiteral("HEX-code MK61 (*.61)"));  // the first entry at first
      shown.selectNameFilter("Code MK-61 (*.cod)");
      pick(shown, file);
      // Confirmed as by the dialog's button, without QFileDialog's own existence check: its
      // file system model loads in a thread, and a test must not wait on that.
      shown.QDialog::accept();
    });
    QCOMPARE(dialog.ask(nullptr), std::optional<QString>(file));

    when_shown([&](QFileDialog& shown) {
      QCOMPARE(shown.selectedNameFilter(), QStringLiteral("Code MK-61 (*.cod)"));
      QCOMPARE(shown.selectedFiles(), QStringList{file});
      shown.reject();
    });
    QCOMPARE(dialog.ask(nullptr), std::nullopt);
    QCOMPARE(dialog.file_name(), QString());

    when_shown([&](QFileDialog& shown) {
      QVERIFY(!shown.selectedFiles().contains(file));
      shown.reject();
    });
    QCOMPARE(dialog.ask(nullptr), std::nullopt);
  }

  void save_dialog_asks_before_overwriting_and_adds_no_extension() {
    QTemporaryDir folder;
    const QString file = folder.filePath("regs");
    FileDialog dialog(FileDialogKind::Save, "Save registers...", "All");
    when_shown([&](QFileDialog& shown) {
      QCOMPARE(shown.windowTitle(), QStringLiteral("Save registers..."));
      QCOMPARE(shown.acceptMode(), QFileDialog::AcceptSave);
      QVERIFY(!shown.testOption(QFileDialog::DontConfirmOverwrite));
      QCOMPARE(shown.defaultSuffix(), QString());
      QCOMPARE(shown.nameFilters(), QStringList{"All (*)"});
      pick(shown, file);
      // Confirmed as by the dialog's button, without QFileDialog's own existence check: its
      // file system model loads in a thread, and a test must not wait on that.
      shown.QDialog::accept();
    });
    QCOMPARE(dialog.ask(nullptr), std::optional<QString>(file));
  }
};

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
