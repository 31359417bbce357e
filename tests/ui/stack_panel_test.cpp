// StackPanel: each input reaches its own box, the stack lift copies from the top down
// without a change report, clearing is quiet, and Enter in any box asks for a run.
#include <QtTest>
#include <array>

#include "ui/stack_panel.h"

using mk61x::ui::StackPanel;
using mk61x::ui::THIOrvEdit;
using Register = StackPanel::Register;

namespace {

// The order is that of the columns in Texts: fill() and the check in lift() pair a register with
// its text by index alone.
constexpr std::array kRegisters = {Register::X, Register::Y, Register::Z, Register::T, Register::Bx};
using Texts = std::array<const char*, 5>;  // X, Y, Z, T, Bx

// Goes through set(), which reports a change for each box, so a test that expects no reports calls
// count_changes() after this.
void fill(StackPanel& panel, const Texts& texts) {
  for (std::size_t k = 0; k < kRegisters.size(); ++k) panel.set(kRegisters[k], QString::fromUtf8(texts[k]));
}

}  // namespace

// Lets QFETCH and addColumn carry Texts through QVariant; the macro must stand at global scope,
// outside the namespace.
Q_DECLARE_METATYPE(Texts)

class StackPanelTest : public QObject {
  Q_OBJECT
  int changes_ = 0;

  // Call it once per panel: a second call would connect each box again and count every change
  // twice.
  void count_changes(StackPanel& panel) {
    for (Register r : kRegisters) connect(panel.box(r), &THIOrvEdit::changed, [this] { ++changes_; });
  }

 private slots:
  // Runs before each test function and each data row, so no count carries over to the next.
  void init() { changes_ = 0; }

  void set_reaches_the_named_box_with_a_change_report() {
    StackPanel panel;
    count_changes(panel);
    const std::array<std::pair<Register, const char*>, 5> boxes = {{{Register::X, "StackBoxX"},
                                                                    {Register::Y, "StackBoxY"},
                                                                    {Register::Z, "StackBoxZ"},
                                                                    {Register::T, "StackBoxT"},
                                                                    {Register::Bx, "StackBoxBx"}}};
    for (const auto& [which, name] : boxes) {
      panel.set(which, QStringLiteral("7"));
      // Found by object name rather than through box(), so a register wired to the wrong box would
      // show.
      QCOMPARE(panel.findChild<THIOrvEdit*>(name)->text(), QStringLiteral("7"));
      QCOMPARE(panel.text(which), QStringLiteral("7"));
    }
    QCOMPARE(changes_, 5);
  }

  void lift_data() {
    QTest::addColumn<Texts>("before");
    QTest::addColumn<Texts>("after");
    // T takes the empty Z, Z takes 3, Y takes 5 and X keeps 5; the old T, 7, is lost and Bx stays
    // 9.
    QTest::newRow("Z empty") << Texts{"5", "3", "", "7", "9"} << Texts{"5", "5", "3", "", "9"};
    QTest::newRow("all filled") << Texts{"1", "2", "3", "4", "0.5"} << Texts{"1", "1", "2", "3", "0.5"};
    // Leading spaces and texts that are no numbers must survive, so a lift that parsed and
    // reformatted values would fail here.
    QTest::newRow("texts copied as they are")
        << Texts{" 1.50", "abc", "1e3", "x", ""} << Texts{" 1.50", " 1.50", "abc", "1e3", ""};
  }
  void lift() {
    QFETCH(Texts, before);
    QFETCH(Texts, after);
    StackPanel panel;
    fill(panel, before);
    count_changes(panel);
    panel.lift();
    for (std::size_t k = 0; k < kRegisters.size(); ++k)
      QCOMPARE(panel.text(kRegisters[k]), QString::fromUtf8(after[k]));
    QCOMPARE(changes_, 0);
  }

  void set_all_silently_empties_every_box_quietly() {
    StackPanel panel;
    fill(panel, {"1", "2", "3", "4", "5"});
    count_changes(panel);
    panel.set_all_silently({});
    for (Register r : kRegisters) QCOMPARE(panel.text(r), QString());
    QCOMPARE(changes_, 0);
    QTest::keyClicks(panel.box(Register::Y), "8");  // the user's next edit is reported again
    QCOMPARE(changes_, 1);
  }

  void enter_in_any_box_carries_its_text() {
    StackPanel panel;
    fill(panel, {"1", "2.5", "3", "4", "5"});
    for (Register r : kRegisters) {
      QStringList entered;
      const auto connection =
          connect(&panel, &StackPanel::enter_pressed, [&](const QString& text) { entered << text; });
      QTest::keyClick(panel.box(r), Qt::Key_Return);
      // The lambda holds a reference to this round's list, so it must be disconnected before the
      // list goes out of scope.
      disconnect(connection);
      // Comparing whole lists also demands exactly one signal per key press; the five texts
      // differ, so another box's text would fail.
      QCOMPARE(entered, QStringList{panel.text(r)});
    }
  }
};

QTEST_MAIN(StackPanelTest)
#include "stack_panel_test.moc"
