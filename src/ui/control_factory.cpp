#include "ui/control_factory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ui/hiOrvEdit.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/window_pictures.h"

namespace mk61x::ui {
namespace {

QWidget* make_label(const ControlRow& spec, QWidget* parent) {
  auto* label = new SizingLabel(spec.place, spec.centred, parent,
                                spec.keeps_box ? SizingLabel::Fit::ShrinkText : SizingLabel::Fit::GrowBox);
  if (qAlpha(spec.background) != 0) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(spec.background));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
  }
  return label;
}

QWidget* make_text_box(const ControlRow& spec, QWidget* parent) {
  auto* box = new THIOrvEdit(QString::fromUtf8(spec.text), parent);
  if (spec.flat_border) box->setStyleSheet(QStringLiteral("border: 1px solid black; background: palette(base);"));
  return box;
}

// One line of the text is one line on the screen: a program has one step a line, a register
// view one register a line. A line too long for the box is scrolled to.
QWidget* make_multi_line_box(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setTabChangesFocus(true);
  return box;
}

QWidget* make_progress_bar(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  // Thinner than any style's frame: a plain strip of the selection colour.
  bar->setStyleSheet(
      QStringLiteral("QProgressBar { border: none; background: transparent; }"
                     "QProgressBar::chunk { background: palette(highlight); }"));
  bar->hide();
  return bar;
}

QWidget* make_list_box(QWidget* parent) {
  auto* box = new QListWidget(parent);
  box->setSelectionMode(QAbstractItemView::SingleSelection);
  box->setSortingEnabled(false);
  // Every line is one line of the same font: a listing of 200000 steps is laid out by one
  // line's height, not line by line, whenever a line is selected.
  box->setUniformItemSizes(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return box;
}

QWidget* make_picture_button(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setIcon(QIcon(fetch_picture()));
  button->setIconSize(QSize(16, 16));
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QWidget* make_menu_button(const ControlRow& spec, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setText(QString::fromUtf8(spec.text));
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The menu's own arrow would take the caption's room.
  button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

template <typename Button>
QWidget* make_check_button(const ControlRow& spec, QWidget* parent) {
  auto* button = new Button(QString::fromUtf8(spec.text), parent);
  button->setChecked(spec.checked);
  return button;
}

QWidget* make_widget(const ControlRow& spec, QWidget* parent) {
  switch (spec.kind) {
    case ControlKind::Label: return make_label(spec, parent);
    case ControlKind::Button: return new QPushButton(QString::fromUtf8(spec.text), parent);
    case ControlKind::PictureButton: return make_picture_button(parent);
    case ControlKind::MenuButton: return make_menu_button(spec, parent);
    case ControlKind::CheckBox: return make_check_button<QCheckBox>(spec, parent);
    case ControlKind::RadioButton: return make_check_button<QRadioButton>(spec, parent);
    case ControlKind::GroupBox: return new QGroupBox(parent);
    case ControlKind::TextBox: return make_text_box(spec, parent);
    case ControlKind::MultiLineBox: return make_multi_line_box(parent);
    case ControlKind::ListBox: return make_list_box(parent);
    case ControlKind::StackPanel: return new StackPanel(parent);
    case ControlKind::ProgressBar: return make_progress_bar(parent);
  }
  return nullptr;
}

// A disabled control keeps the style's grey, so that it looks disabled in any colour.
void set_text_colour(QWidget* widget, QRgb colour) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(group, role, QColor::fromRgb(colour));
    }
  }
  widget->setPalette(palette);
}

}  // namespace

QWidget* make_control(const ControlRow& spec, QWidget* parent) {
  QWidget* widget = make_widget(spec, parent);
  widget->setObjectName(QString::fromUtf8(spec.name));
  widget->setFont(window_font(spec.font));
  if (spec.font.colour != kBlack) set_text_colour(widget, spec.font.colour);
  widget->setToolTip(QString::fromUtf8(spec.tool_tip));
  widget->setGeometry(spec.place);
  if (spec.tab == 0) widget->setFocusPolicy(Qt::NoFocus);
  // A label fits itself to its text, so it takes the text once its font is set.
  if (auto* label = qobject_cast<SizingLabel*>(widget)) label->set_text(QString::fromUtf8(spec.text));
  return widget;
}

}  // namespace mk61x::ui
