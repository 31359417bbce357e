#pragma once
// What each of the calculator's keys shows on the keypad, and the computer's key that
// presses it: the key's main label, its F and K labels (the calculator's own symbols, the
// same in every language), and the keyboard key.
#include <QChar>
#include <QString>
#include <optional>

#include "calculator/keys.h"

class QKeyEvent;

namespace mk61x::ui {

struct KeyFace {
  QString label;    // "ШГ→", "7"
  QString f_label;  // "x<0", "sin"; empty where F means nothing
  QString k_label;  // "x≠0", "[x]"; empty where K means nothing
};

const KeyFace& key_face(Key key);

// The keyboard key of a calculator key as the keyboard map shows it ("F", "Enter").
QString keyboard_key_name(Key key);

// The calculator key a key press of the computer's keyboard stands for: the digits, "." and
// ",", "+ - * /", Enter (В↑), Backspace (Cx), and a letter for each other key, in the Latin
// layout or on the same key of the Russian one. Nothing for any other key, so Esc, F5 and
// F9-F11 stay the main window's.
std::optional<Key> key_of_keyboard(const QKeyEvent& event);

}  // namespace mk61x::ui
