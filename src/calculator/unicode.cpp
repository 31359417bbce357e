/*
 * Thin wrappers over the core's codec, with a compile-time check that the header's own copy of
 * kNoFormChar equals the codec's.
 */
#include "calculator/unicode.h"

#include "base/cp1251.h"

namespace mk61x::unicode {

static_assert(kNoFormChar == cp1251::kNoFormChar);

std::string utf8_of(std::string_view cp1251_text) { return cp1251::to_utf8(cp1251_text); }

Cp1251Text cp1251_of(std::string_view utf8_text) {
  cp1251::Encoded encoded = cp1251::from_utf8(utf8_text);
  return {std::move(encoded.text), encoded.unmapped};
}

}  // namespace mk61x::unicode
