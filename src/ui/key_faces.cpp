#include "ui/key_faces.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <array>

namespace mk61x::ui {
namespace {

// The keyboard key of each calculator key: its character, the Russian layout's letter on the
// same key where it is a letter, or a key without a character.
struct KeyboardKey {
  char16_t character = 0;
  char16_t russian = 0;
  Qt::Key special = Qt::Key_unknown;
};

struct KeyRow {
  const char16_t* label;
  const char16_t* f_label;
  const char16_t* k_label;
  KeyboardKey keyboard;
};

// The front panel, by Key.
constexpr std::array<KeyRow, kKeyCount> kRows = {{
    {u"F", u"", u"HEX", {u'F', u'А'}},
    {u"ШГ→", u"x<0", u"x<0", {u'N', u'Т'}},
    {u"ШГ←", u"x=0", u"x=0", {u'B', u'И'}},
    {u"В/О", u"x≥0", u"x≥0", {u'O', u'Щ'}},
    {u"С/П", u"x≠0", u"x≠0", {u'R', u'К'}},
    {u"K", u"", u"", {u'K', u'Л'}},
    {u"П→x", u"L0", u"П→x", {u'L', u'Д'}},
    {u"x→П", u"L1", u"x→П", {u'M', u'Ь'}},
    {u"БП", u"L2", u"БП", {u'G', u'П'}},
    {u"ПП", u"L3", u"ПП", {u'C', u'С'}},
    {u"7", u"sin", u"[x]", {u'7'}},
    {u"8", u"cos", u"{x}", {u'8'}},
    {u"9", u"tg", u"max", {u'9'}},
    {u"−", u"√", u"−", {u'-'}},
    {u"÷", u"1/x", u"÷", {u'/'}},
    {u"4", u"arcsin", u"|x|", {u'4'}},
    {u"5", u"arccos", u"ЗН", {u'5'}},
    {u"6", u"arctg", u"°′", {u'6'}},
    {u"+", u"π", u"′→°", {u'+'}},
    {u"×", u"x²", u"×", {u'*'}},
    {u"1", u"eˣ", u"К1", {u'1'}},
    {u"2", u"lg", u"К2", {u'2'}},
    {u"3", u"ln", u"°′″", {u'3'}},
    {u"↔", u"xʸ", u"″→°", {u'X', u'Ч'}},
    {u"В↑", u"Bx", u"СЧ", {0, 0, Qt::Key_Return}},
    {u"0", u"10ˣ", u"НОП", {u'0'}},
    {u".", u"○", u"∨", {u'.'}},
    {u"/-/", u"АВТ", u"∧", {u'S', u'Ы'}},
    {u"ВП", u"ПРГ", u"⊕", {u'E', u'У'}},
    {u"Cx", u"CF", u"ИНВ", {0, 0, Qt::Key_Backspace}},
}};

const KeyRow& row_of(Key key) { return kRows[static_cast<std::size_t>(key)]; }

std::array<KeyFace, kKeyCount> make_faces() {
  std::array<KeyFace, kKeyCount> faces;
  for (std::size_t i = 0; i < kKeyCount; ++i)
    faces[i] = {QString::fromUtf16(kRows[i].label), QString::fromUtf16(kRows[i].f_label),
                QString::fromUtf16(kRows[i].k_label)};
  return faces;
}

}  // namespace

const KeyFace& key_face(Key key) {
  static const std::array<KeyFace, kKeyCount> faces = make_faces();
  return faces[static_cast<std::size_t>(key)];
}

QString keyboard_key_name(Key key) {
  const KeyboardKey& keyboard = row_of(key).keyboard;
  switch (keyboard.special) {
    case Qt::Key_Return: return QCoreApplication::translate("key_faces", "Enter");
    case Qt::Key_Backspace: return QCoreApplication::translate("key_faces", "Bksp");
    default: break;
  }
  if (key == Key::Point) return QStringLiteral(". ,");
  return QString(QChar(keyboard.character));
}

std::optional<Key> key_of_keyboard(const QKeyEvent& event) {
  const int pressed = event.key();
  if (pressed == Qt::Key_Enter) return Key::Enter;  // the number pad's
  if (pressed == Qt::Key_Comma) return Key::Point;
  const QString text = event.text().toUpper();
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    const KeyboardKey& keyboard = kRows[i].keyboard;
    const bool same = keyboard.special != Qt::Key_unknown
                          ? pressed == keyboard.special
                          : text.size() == 1 && (text[0] == QChar(keyboard.character) ||
                                                 (keyboard.russian != 0 && text[0] == QChar(keyboard.russian)));
    if (same) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace mk61x::ui
