/*
 * Converts between QString and cp1251 by way of UTF-8, passing each length along instead of having
 * it found by a closing NUL.
 */
#include "ui/qt_text.h"

namespace mk61x::ui {

QString to_qstring(std::string_view cp1251_text) {
  const std::string utf8 = unicode::utf8_of(cp1251_text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string to_cp1251(const QString& text) { return encode_cp1251(text).text; }

unicode::Cp1251Text encode_cp1251(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return unicode::cp1251_of(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace mk61x::ui
