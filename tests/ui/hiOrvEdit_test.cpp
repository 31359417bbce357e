// THIOrvEdit: the two ways of setting its text, one change report per replacement, the
// user's edits after a quiet replacement, and Enter taken over only while someone listens.
#include <QSignalSpy>
#include <QtTest>
#include <vector>

#include "ui/hiOrvEdit.h"

using mk61x::ui::THIOrvEdit;

namespace {

// How a step changes the box: Set goes through set_text, SetSilently through set_text_silently,
// and Type through simulated key clicks, which is the user's own way in and is expected to report
// unless a quiet change is still in force.
enum class Op { Set, SetSilently, Type };

struct Step {
  Op op;
  const char* text;
};

// One box's life: initial goes to the constructor, the steps run in order, and reported must match
// the changed signals exactly, in number as well as in text. A row with an empty reported list
// therefore fails on a single stray report.
struct ChangeCase {
  const char* initial;
  std::vector<Step> steps;
  QStringList reported;  // the change notifications, in order
  const char* final_text;
};

}  // namespace

Q_DECLARE_METATYPE(const ChangeCase*)

class THIOrvEditTest : public QObject {
  Q_OBJECT
 private slots:
  void change_notifications_data() {
    // Static because the test rows carry only pointers into this vector, which are followed after
    // this function has returned.
    static const std::vector<std::pair<const char*, ChangeCase>> cases = {
        {"initial text reports nothing", {"7", {}, {}, "7"}},
        {"set reports the new text", {"", {{Op::Set, "2.5"}}, {"2.5"}, "2.5"}},
        {"set to the same text still reports", {"5", {{Op::Set, "5"}}, {"5"}, "5"}},
        {"silent set reports nothing", {"", {{Op::SetSilently, "2.5"}}, {}, "2.5"}},
        {"silence lasts one change", {"", {{Op::SetSilently, "5"}, {Op::Type, "1"}}, {"51"}, "51"}},
        {"silent set to the same text lasts one change too",
         {"5", {{Op::SetSilently, "5"}, {Op::Type, "1"}}, {"51"}, "51"}},
        {"silent then set", {"", {{Op::SetSilently, "1"}, {Op::Set, "2"}}, {"2"}, "2"}},
        {"typing reports every key", {"", {{Op::Type, "12"}}, {"1", "12"}, "12"}},
        {"set to empty", {"3", {{Op::Set, ""}}, {""}, ""}},
    };
    QTest::addColumn<const ChangeCase*>("c");
    for (const auto& [name, c] : cases) QTest::newRow(name) << &c;
  }
  void change_notifications() {
    QFETCH(const ChangeCase*, c);
    THIOrvEdit box(QString::fromUtf8(c->initial));
    QStringList reported;
    connect(&box, &THIOrvEdit::changed, [&](const QString& text) { reported << text; });
    for (const Step& step : c->steps) {
      const QString text = QString::fromUtf8(step.text);
      switch (step.op) {
        case Op::Set: box.set_text(text); break;
        case Op::SetSilently: box.set_text_silently(text); break;
        // keyClicks sends one key per character, so "12" must report "1" and then "12". The typed
        // text lands at the caret: "51" after a silent "5" also shows that the replacement left
        // the caret at the end.
        case Op::Type: QTest::keyClicks(&box, text); break;
      }
    }
    QCOMPARE(reported, c->reported);
    QCOMPARE(box.text(), QString::fromUtf8(c->final_text));
  }

  void enter_is_taken_over_while_someone_listens_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }
  void enter_is_taken_over_while_someone_listens() {
    QFETCH(int, key);
    THIOrvEdit box;
    box.set_text("2.5");
    QStringList entered;
    // This connection is what makes the box take the key over: Return then arrives here with the
    // box's text, and QLineEdit's own returnPressed must stay at zero.
    connect(&box, &THIOrvEdit::enter_pressed, [&](const QString& text) { entered << text; });
    QSignalSpy reached_box(&box, &QLineEdit::returnPressed);
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(entered, QStringList{"2.5"});
    QCOMPARE(reached_box.count(), 0);
    QTest::keyClicks(&box, "1");  // other keys still edit the box
    QCOMPARE(box.text(), QStringLiteral("2.51"));
  }

  void enter_reaches_the_box_when_nobody_listens() {
    THIOrvEdit box("0");
    QSignalSpy reached_box(&box, &QLineEdit::returnPressed);  // (a spy on enter_pressed would listen)
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(reached_box.count(), 1);
    QCOMPARE(box.text(), QStringLiteral("0"));
  }
};

QTEST_MAIN(THIOrvEditTest)
#include "hiOrvEdit_test.moc"
