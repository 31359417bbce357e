#include "ui/core_texts.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <vector>

#include "ui/qt_text.h"

namespace mk61x::ui {
namespace {

struct CoreText {
  std::string_view key;  // the identifier, or the words of the system
  const char* source;  // the English text, which the translation replaces
};

constexpr char kContext[] = "core_texts";

// Why a program or register file could not be read (text/text_file.h).
constexpr std::array kTexts = {
    CoreText{"no such file", QT_TRANSLATE_NOOP("core_texts", "no such file")},
    CoreText{"is a directory", QT_TRANSLATE_NOOP("core_texts", "is a folder, not a file")},
    CoreText{"cannot be opened for reading", QT_TRANSLATE_NOOP("core_texts", "cannot be opened for reading")},
    CoreText{"cannot be read", QT_TRANSLATE_NOOP("core_texts", "cannot be read")},
    CoreText{"is larger than 16 MB", QT_TRANSLATE_NOOP("core_texts", "is larger than 16 MB")},
};

// The C library's words for the failures a save meets.
constexpr std::array kSystemReasons = {
    CoreText{"File too large", QT_TRANSLATE_NOOP("core_texts", "the file would grow past the size allowed")},
    CoreText{"No space left on device", QT_TRANSLATE_NOOP("core_texts", "no space is left on the disk")},
    CoreText{"Disk quota exceeded", QT_TRANSLATE_NOOP("core_texts", "the disk quota is used up")},
    CoreText{"Permission denied", QT_TRANSLATE_NOOP("core_texts", "permission denied")},
    CoreText{"Read-only file system", QT_TRANSLATE_NOOP("core_texts", "the disk can only be read")},
    CoreText{"Input/output error", QT_TRANSLATE_NOOP("core_texts", "the disk failed to read or write")},
    CoreText{"Is a directory", QT_TRANSLATE_NOOP("core_texts", "is a folder, not a file")},
    CoreText{"No such file or directory", QT_TRANSLATE_NOOP("core_texts", "no such file or folder")},
};

template <std::size_t N>
const CoreText* row_of(const std::array<CoreText, N>& rows, std::string_view key) {
  const auto row = std::find_if(rows.begin(), rows.end(), [key](const CoreText& text) { return text.key == key; });
  return row == rows.end() ? nullptr : &*row;
}

template <std::size_t N>
std::vector<std::string_view> keys_of(const std::array<CoreText, N>& rows) {
  std::vector<std::string_view> keys;
  for (const CoreText& text : rows) keys.push_back(text.key);
  return keys;
}

}  // namespace

QString core_text(std::string_view identifier) {
  const CoreText* row = row_of(kTexts, identifier);
  return row == nullptr ? to_qstring(identifier) : QCoreApplication::translate(kContext, row->source);
}

QString system_reason(const QString& reason) {
  const QByteArray key = reason.toUtf8();
  const CoreText* row = row_of(kSystemReasons, std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
  return row == nullptr ? reason : QCoreApplication::translate(kContext, row->source);
}

std::vector<std::string_view> core_text_identifiers() { return keys_of(kTexts); }
std::vector<std::string_view> system_reasons() { return keys_of(kSystemReasons); }

}  // namespace mk61x::ui
