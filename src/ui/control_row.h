#pragma once
// One control of the main window as laid out: what it is, where it stands, how it reads,
// which member of the window's controls it is. The window is built from a table of these.
#include <QRect>
#include <QRgb>
#include <QWidget>
#include <type_traits>

#include "ui/window_fonts.h"

namespace mk61x::ui {

struct MainWindowControls;

enum class ControlKind {
  Label,          // SizingLabel
  Button,         // QPushButton
  PictureButton,  // flat QToolButton showing the 16 x 16 fetch picture
  MenuButton,     // flat QToolButton with a caption, which opens its menu at a click
  CheckBox,       // QCheckBox
  RadioButton,    // QRadioButton, inside its group box
  GroupBox,       // QGroupBox without caption
  TextBox,        // THIOrvEdit
  MultiLineBox,   // QPlainTextEdit: vertical scroll bar, a line never wraps
  ListBox,        // QListWidget: single selection, lines in the order added
  StackPanel,     // StackPanel with its own five boxes
  ProgressBar,    // QProgressBar without text, hidden until there is progress to show
};

// Puts a built control into its member of MainWindowControls; `bind` is false when the
// control is not of the member's type or the member holds a control already. `binds` tells
// the table's compile-time count that a row has a member: a function pointer compared in a
// constant expression is no constant under the undefined-behaviour sanitizer.
struct ControlBinding {
  bool (*bind)(MainWindowControls& controls, QWidget* control) = nullptr;
  bool binds = false;
};

template <auto Member>
bool bind_member(MainWindowControls& controls, QWidget* control) {
  auto& member = controls.*Member;
  using Control = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
  auto* typed = qobject_cast<Control*>(control);
  if (typed == nullptr || member != nullptr) return false;
  member = typed;
  return true;
}

// The binding of one member, e.g. `bound_to<&MainWindowControls::run_button>`.
template <auto Member>
inline constexpr ControlBinding bound_to{&bind_member<Member>, true};

struct ControlRow {
  const char* name;  // object name; the role, e.g. "RunButton"
  ControlKind kind;
  ControlBinding member = {};  // none for captions and the group box
  const char* text = "";       // UTF-8
  QRect place;                 // in the client area of the parent
  FontSpec font = {};
  int tab = 0;  // place in the keyboard tab order; 0 takes no focus
  const char* tool_tip = "";
  const char* parent = "";       // the name of the group box holding the control; empty for the window
  bool centred = false;          // labels: text centred in the box
  bool keeps_box = false;        // labels: a text too wide for the box is drawn smaller, not wider
  bool checked = false;          // check boxes and radio buttons
  QRgb background = 0;           // labels: a background colour of their own; 0 for none
  bool flat_border = false;      // text boxes: a flat single-line border, not the sunken 3-D one
  bool live_during_run = false;  // stays enabled while a run goes on
};

}  // namespace mk61x::ui
