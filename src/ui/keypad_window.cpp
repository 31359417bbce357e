#include "ui/keypad_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/key_faces.h"
#include "ui/window_fonts.h"

namespace mk61x::ui {
namespace {

constexpr QSize kKeySize{60, 36};
constexpr QRgb kFColour = qRgb(192, 112, 0);
constexpr QRgb kKColour = qRgb(0, 80, 192);
constexpr QRgb kDisplayColour = qRgb(40, 220, 120);
constexpr QRgb kDisplayBackground = qRgb(24, 32, 28);
constexpr QRgb kMapBackground = qRgb(255, 236, 120);
constexpr QRgb kMapBorder = qRgb(160, 120, 0);

QString coloured(const QString& text, QRgb colour) {
  return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(QColor(colour).name(), text.toHtmlEscaped());
}

QLabel* mark(const QString& text, QRgb colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(window_font({.size = 9, .bold = true}));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(colour));
  label->setPalette(palette);
  label->setMinimumWidth(label->sizeHint().width());
  label->setVisible(false);
  return label;
}

}  // namespace

KeypadWindow::KeypadWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("KeypadWindow"));
  setWindowTitle(tr("mk61x keypad"));
  setFocusPolicy(Qt::StrongFocus);
  auto* column = new QVBoxLayout(this);

  display_ = new QLabel(QStringLiteral("0"), this);
  display_->setObjectName(QStringLiteral("KeypadDisplay"));
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font(QStringLiteral("Liberation Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(24);
  font.setBold(true);
  display_->setFont(font);
  display_->setAutoFillBackground(true);
  QPalette palette = display_->palette();
  palette.setColor(QPalette::Window, QColor(kDisplayBackground));
  palette.setColor(QPalette::WindowText, QColor(kDisplayColour));
  display_->setPalette(palette);
  display_->setMargin(6);
  display_->setMinimumHeight(44);
  column->addWidget(display_);

  auto* marks = new QHBoxLayout;
  f_mark_ = mark(QStringLiteral("F"), kFColour, this);
  k_mark_ = mark(QStringLiteral("K"), kKColour, this);
  programming_mark_ = mark(QStringLiteral("ПРГ"), kRed, this);
  for (QLabel* label : {f_mark_, k_mark_, programming_mark_}) marks->addWidget(label);
  marks->addStretch();
  // The angle switch: the main window's radio buttons, in the same order.
  auto* angles = new QButtonGroup(this);
  degrees_ = new QRadioButton(QStringLiteral("Г"), this);
  grads_ = new QRadioButton(QStringLiteral("ГРД"), this);
  radians_ = new QRadioButton(QStringLiteral("Р"), this);
  for (QRadioButton* radio : {degrees_, grads_, radians_}) {
    radio->setFocusPolicy(Qt::NoFocus);
    angles->addButton(radio);
    marks->addWidget(radio);
  }
  radians_->setChecked(true);
  column->addLayout(marks);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  for (const Key key : kKeys) {
    const auto index = static_cast<int>(key);
    grid->addWidget(make_key(key), index / static_cast<int>(kKeyColumns), index % static_cast<int>(kKeyColumns));
  }
  column->addLayout(grid);

  keyboard_button_ = new QPushButton(tr("Keyboard"), this);
  keyboard_button_->setObjectName(QStringLiteral("KeyboardMapButton"));
  keyboard_button_->setCheckable(true);
  keyboard_button_->setFocusPolicy(Qt::NoFocus);
  keyboard_button_->setToolTip(tr("The computer's keys of the calculator's keys (also while Ctrl is held)"));
  column->addWidget(keyboard_button_, 0, Qt::AlignLeft);
  help_ = new QLabel(
      tr("While this window has the focus, the computer's keyboard presses the keys: the digits, \".\" and \",\", "
         "+ - * /, Enter for В↑, Backspace for Cx, and the letters shown over the keys (the same keys of the Russian "
         "layout do too).\n"
         "Widened operands: F after the key that takes the operand, then the digits and В↑: x→П F 1 5 В↑ stores "
         "into register 15, БП F 1 2 0 0 0 В↑ goes to step 12000.\n"
         "Codes without a key: K F and two hexadecimal digits, keyed as 0-9 and . /-/ ВП Cx В↑ F for A-F: "
         "K F 5 F Output, K F 3 ВП Input, K F 2 F Number, K F 3 F Round, K F 3 В↑ y->x, K F F 0 Check, "
         "K F 1 F Bx2. A code that takes an operand then takes its digits and В↑."),
      this);
  help_->setObjectName(QStringLiteral("KeypadHelp"));
  help_->setWordWrap(true);
  help_->setVisible(false);
  column->addWidget(help_);
  connect(keyboard_button_, &QPushButton::toggled, this, [this] { show_keyboard_map(control_held_); });

  column->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* KeypadWindow::make_key(Key key) {
  const KeyFace& face = key_face(key);
  auto* cell = new QWidget(this);
  auto* layout = new QVBoxLayout(cell);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The F label over the key's left edge, the K label over its right one.
  auto* layers = new QLabel(cell);
  layers->setTextFormat(Qt::RichText);
  layers->setText(QStringLiteral("<table width=\"100%\"><tr><td>%1</td><td align=\"right\">%2</td></tr></table>")
                      .arg(coloured(face.f_label, kFColour), coloured(face.k_label, kKColour)));
  layers->setFont(window_font({.size = 8}));
  layout->addWidget(layers);

  auto* button = new QPushButton(face.label, cell);
  button->setObjectName(QStringLiteral("Key%1").arg(static_cast<int>(key)));
  button->setFixedSize(kKeySize);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFont(window_font({.size = 11, .bold = true}));
  button->setStyleSheet(QStringLiteral("QPushButton { padding-top: 8px; }"));
  connect(button, &QPushButton::clicked, this, [this, key] { emit key_pressed(key); });
  layout->addWidget(button);

  // The keyboard key, in a tag over the key's upper right corner.
  auto* keyboard = new QLabel(keyboard_key_name(key), button);
  keyboard->setObjectName(QStringLiteral("KeyboardKey%1").arg(static_cast<int>(key)));
  keyboard->setFont(window_font({.size = 8, .bold = true}));
  keyboard->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: black; border: 1px solid %2; padding: 0 2px; }")
          .arg(QColor(kMapBackground).name(), QColor(kMapBorder).name()));
  keyboard->adjustSize();
  keyboard->move(kKeySize.width() - keyboard->width(), 0);
  keyboard->setVisible(false);
  keys_[static_cast<std::size_t>(key)] = button;
  keyboard_keys_[static_cast<std::size_t>(key)] = keyboard;
  return cell;
}

void KeypadWindow::show_display(const QString& text, bool f, bool k, bool programming, const QString& error) {
  display_->setText(text);
  display_->setToolTip(error);
  f_mark_->setVisible(f);
  k_mark_->setVisible(k);
  programming_mark_->setVisible(programming);
}

bool KeypadWindow::keyboard_map_shown() const { return keyboard_keys_.front()->isVisible(); }

void KeypadWindow::show_keyboard_map(bool held) {
  control_held_ = held;
  const bool shown = held || keyboard_button_->isChecked();
  for (QLabel* keyboard : keyboard_keys_) keyboard->setVisible(shown);
  help_->setVisible(keyboard_button_->isChecked());
}

void KeypadWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Control) {
    show_keyboard_map(true);
    return;
  }
  if (const std::optional<Key> key = key_of_keyboard(*event); key && !(event->modifiers() & Qt::ControlModifier)) {
    emit key_pressed(*key);
    return;
  }
  QWidget::keyPressEvent(event);
}

void KeypadWindow::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Control) show_keyboard_map(false);
  QWidget::keyReleaseEvent(event);
}

void KeypadWindow::focusOutEvent(QFocusEvent* event) {
  show_keyboard_map(false);
  QWidget::focusOutEvent(event);
}

// Ctrl let go in another window leaves no map behind.
void KeypadWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) show_keyboard_map(false);
  QWidget::changeEvent(event);
}

}  // namespace mk61x::ui
