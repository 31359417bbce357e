#pragma once
// The texts the core hands the window as stable identifiers (why a file could not be read,
// and the causes and warnings yet to come), in the window's language, and the reasons the
// system gives for a failed write. Each has one row in core_texts.cpp; a new one needs a row
// there and its translation in translations/mk61x_ru.ts.
#include <QString>
#include <string_view>
#include <vector>

#include "calculator/warning.h"

namespace mk61x::ui {

// The window's text for `identifier`; an identifier without a row is shown as it is.
QString core_text(std::string_view identifier);

// Why a run stopped with an error, in the window's language, by the cause's identifier; a
// cause without a row is shown by its English text.
QString cause_text(std::string_view cause_id, std::string_view english_text);

// A warning of the text check in the window's language: its kind's text, translated by the
// kind's identifier, with the warning's pieces filled in.
QString warning_text(const Warning& warning);

// The system's reason why a file could not be written, in the window's language. The system
// words it in its own language, which is English unless the system says otherwise; a reason
// without a row is shown as it is.
QString system_reason(const QString& reason);

// Every identifier and every system reason with a row, for the test that each one is
// translated.
std::vector<std::string_view> core_text_identifiers();
std::vector<std::string_view> system_reasons();

}  // namespace mk61x::ui
