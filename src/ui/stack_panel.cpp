/*
 * Lays out five captioned boxes from one table and gives access to them by register. The table,
 * the array of boxes and the Register values share one order, so a change to one must be made in
 * all. Texts are set either plainly or silently, and Enter in a box is passed on as the panel's
 * own signal.
 */
#include "ui/stack_panel.h"

#include "ui/sizing_label.h"
#include "ui/window_fonts.h"

namespace mk61x::ui {
namespace {

// Tops are in pixels within the panel; each caption sits 5 below the top of its box.
struct Row {
  const char* caption;
  int caption_top;
  int box_top;
  int tab;
};

// Indexed by StackPanel::Register.
constexpr std::array<Row, StackPanel::kRegisters> kRows = {{
    {"X:", 5, 0, 1},
    {"Y:", 35, 30, 2},
    {"Z:", 60, 55, 3},
    {"T:", 85, 80, 4},
    {"Bx:", 115, 110, 5},
}};

constexpr int kCaptionLeft = 5;
// Both width and height, and only the least size: the label widens to the right for a longer
// caption.
constexpr int kCaptionSize = 15;
constexpr int kBoxLeft = 25;
constexpr int kBoxWidth = 190;
constexpr int kBoxHeight = 21;

}  // namespace

StackPanel::StackPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  const QFont font = window_font({});
  setFont(font);
  for (std::size_t k = 0; k < kRegisters; ++k) {
    const Row& row = kRows[k];
    auto* caption = new SizingLabel({kCaptionLeft, row.caption_top, kCaptionSize, kCaptionSize}, false, this);
    caption->setFont(font);
    // After the font, since the label measures its text here.
    caption->set_text(QString::fromUtf8(row.caption));
    auto* box = new THIOrvEdit({}, this);
    // The caption without its colon: "Bx:" gives StackBoxBx.
    box->setObjectName(QStringLiteral("StackBox") + QString::fromUtf8(row.caption).chopped(1));
    box->setFont(font);
    box->setGeometry(kBoxLeft, row.box_top, kBoxWidth, kBoxHeight);
    connect(box, &THIOrvEdit::enter_pressed, this, &StackPanel::enter_pressed);
    boxes_[k] = box;
  }
}

void StackPanel::set(Register which, const QString& text) { box(which)->set_text(text); }

void StackPanel::set_all_silently(const QString& text) {
  for (Register which : {Register::Bx, Register::T, Register::Z, Register::Y, Register::X}) {
    box(which)->set_text_silently(text);
  }
}

// From the top down, so that each copy reads a text not yet overwritten.
void StackPanel::lift() {
  // X, Y, Z, T of 1, 2, 3, 4 become 1, 1, 2, 3: the old T is lost, X keeps its text and Bx is not
  // touched.
  box(Register::T)->set_text_silently(text(Register::Z));
  box(Register::Z)->set_text_silently(text(Register::Y));
  box(Register::Y)->set_text_silently(text(Register::X));
}

std::vector<std::pair<int, QWidget*>> StackPanel::tab_stops() const {
  std::vector<std::pair<int, QWidget*>> stops;
  for (std::size_t k = 0; k < kRegisters; ++k) stops.emplace_back(kRows[k].tab, boxes_[k]);
  return stops;
}

}  // namespace mk61x::ui
