#pragma once
// The window speaks QString, the core cp1251 bytes; every crossing goes through the core's
// one codec. The code page holds every character the window shows, and every byte has a
// character, so both directions round-trip.
#include <QString>
#include <string>
#include <string_view>

#include "calculator/unicode.h"

namespace mk61x::ui {

QString to_qstring(std::string_view cp1251_text);
// Characters the code page cannot hold become '?'.
std::string to_cp1251(const QString& text);
// The same, with the count of characters that became '?', for a caller that tells the user.
unicode::Cp1251Text encode_cp1251(const QString& text);

}  // namespace mk61x::ui
