#pragma once
// The program's built-in texts, embedded from resources/ by the build.
// All are Windows-1251 bytes with CR LF between lines.
#include <string_view>

namespace mk61x::resources {
std::string_view mnemonic_table_text();   // "Str1": 257 listing entries, the last ":exit"
std::string_view alias_table_text();      // "Str3": 219 rows "key = alias; alias; ..."
std::string_view initial_program_text();  // "Str2": what the program editor starts with
}  // namespace mk61x::resources
