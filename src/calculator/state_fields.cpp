/*
 * Converts between C++ values and the JSON of the state file. Writing goes through value_json,
 * texts_json and write_readable; reading goes through Field, which pairs a reference into the
 * parsed tree with the path that led there. member() and elements() hand out deeper Fields with
 * longer paths, and the typed readers check kind and range before returning, throwing StateFault
 * on a mismatch. Fields copy no JSON, so the parsed tree must outlive them.
 */
#include "calculator/state_fields.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "base/string_rules.h"
#include "calculator/unicode.h"

namespace mk61x::state {
namespace {

// The bytes of the 80-bit format, without the padding after them.
constexpr std::size_t kValueBytes = 10;
// Where long double has another width, the build stops here instead of copying ten bytes that mean
// something else.
static_assert(std::numeric_limits<long double>::digits == 64, "the state file keeps 80-bit values");

constexpr char kHexDigits[] = "0123456789abcdef";

// Walks the bytes from the highest address down, so on the little-endian machine sign and exponent
// come first: 1.0 gives 3fff8000000000000000. Copying kValueBytes and not sizeof leaves out the
// padding, whose content is unspecified.
std::string bits_of(long double value) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, kValueBytes);
  std::string hex;
  for (std::size_t i = kValueBytes; i-- > 0;) {
    hex += kHexDigits[bytes[i] >> 4];
    hex += kHexDigits[bytes[i] & 15];
  }
  return hex;
}

// std::to_chars writes no terminating zero, so the length comes from end.ptr.
std::string text_of(long double value) {
  char text[64];
  const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
  return std::string(text, end.ptr);
}

}  // namespace

Json value_json(long double value) { return Json{{"bits", bits_of(value)}, {"text", text_of(value)}}; }

Json texts_json(const std::vector<std::string>& cp1251_texts) {
  // An explicit array, since a default Json is null: an empty list must come out as [] for
  // Field::texts() to accept it again.
  Json list = Json::array();
  for (const std::string& text : cp1251_texts) list.push_back(unicode::utf8_of(text));
  return list;
}

// Appends to `out` and calls itself for members that don't fit on one line. `indent` is the depth
// of the holder's own line, used for the closing bracket; members stand at indent + 1.
void write_readable(const Json& json, std::string& out, int indent) {
  constexpr std::size_t kShortValue = 100;
  constexpr std::size_t kMostOnOneLine = 16;
  // A list of numbers (the return stack) reads best in one line, however long.
  const bool numbers = json.is_array() && std::ranges::all_of(json, [](const Json& e) { return e.is_number(); });
  // The member count is tested before dump(), so a container of more than 16 members isn't turned
  // into text here just to be measured. Empty containers dump as two characters and return early,
  // so the loop below has at least one member.
  if (!json.is_structured() || numbers || json.size() <= kMostOnOneLine) {
    std::string compact = json.dump();
    if (!json.is_structured() || numbers || compact.size() <= kShortValue) {
      out += compact;
      return;
    }
  }
  const std::string inner(static_cast<std::size_t>(indent) + 1, ' ');
  out += json.is_object() ? "{\n" : "[\n";
  bool first = true;
  for (auto member = json.begin(); member != json.end(); ++member) {
    if (!first) out += ",\n";
    first = false;
    out += inner;
    if (json.is_object()) {
      // Dumping the key as a JSON string quotes and escapes it; key() is valid for objects alone,
      // hence the test.
      out += Json(member.key()).dump();
      out += ": ";
    }
    write_readable(*member, out, indent + 1);
  }
  out += '\n';
  out.append(static_cast<std::size_t>(indent), ' ');
  out += json.is_object() ? '}' : ']';
}

// The root has an empty path and is called "the file". This throws, so the checks below need no
// else branch.
void Field::fault(std::string_view what) const {
  throw StateFault((path_.empty() ? std::string("the file") : path_) + ": " + std::string(what));
}

// Inside "machine", the name "step" gives the path "machine.step"; at the root there is no leading
// dot. A missing member is thrown directly, because fault() would name the holder and not the
// member.
Field Field::member(std::string_view name) const {
  if (!json_.is_object()) fault("must be an object");
  const auto found = json_.find(name);
  const std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  if (found == json_.end()) throw StateFault(path + ": is missing");
  return Field(*found, path);
}

// Answers false for a value that is no object, where member() would throw.
bool Field::has(std::string_view name) const { return json_.is_object() && json_.contains(name); }

// SIZE_MAX means no demand on the length. Paths gain the index from 0, as in
// "machine.halted.return_stack[2]".
std::vector<Field> Field::elements(std::size_t size) const {
  if (!json_.is_array()) fault("must be a list");
  if (size != SIZE_MAX && json_.size() != size) fault("must hold " + std::to_string(size) + " elements");
  std::vector<Field> fields;
  fields.reserve(json_.size());
  for (std::size_t i = 0; i < json_.size(); ++i) fields.emplace_back(json_[i], path_ + "[" + std::to_string(i) + "]");
  return fields;
}

// Both bounds are inclusive. The parser stores non-negative integers as unsigned, so -1, 1.5 and
// 1.0 fail the first test before get() could convert them.
std::uint64_t Field::whole(std::uint64_t lowest, std::uint64_t highest) const {
  if (!json_.is_number_unsigned() || json_.get<std::uint64_t>() < lowest || json_.get<std::uint64_t>() > highest)
    fault("must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
  return json_.get<std::uint64_t>();
}

std::int64_t Field::signed_whole(std::int64_t lowest, std::int64_t highest) const {
  if (!json_.is_number_integer() || json_.get<std::int64_t>() < lowest || json_.get<std::int64_t>() > highest)
    fault("must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
  return json_.get<std::int64_t>();
}

bool Field::boolean() const {
  if (!json_.is_boolean()) fault("must be true or false");
  return json_.get<bool>();
}

// A character that cp1251 can't hold refuses the whole string, so no text is taken over altered.
std::string Field::text() const {
  if (!json_.is_string()) fault("must be a string");
  unicode::Cp1251Text text = unicode::cp1251_of(json_.get_ref<const std::string&>());
  if (text.unmapped != 0) fault("holds characters without a Windows-1251 form");
  return std::move(text.text);
}

std::vector<std::string> Field::texts() const {
  if (!json_.is_array()) fault("must be a list of strings");
  std::vector<std::string> texts;
  texts.reserve(json_.size());
  for (const Field& element : elements()) texts.push_back(element.text());
  return texts;
}

// The search compares the JSON's UTF-8 bytes with the words directly. Callers may cast the index
// to an enum, so the order of `words` is part of their contract.
std::size_t Field::word(const std::vector<std::string_view>& words) const {
  std::string allowed;
  for (std::string_view word : words) allowed += (allowed.empty() ? "\"" : ", \"") + std::string(word) + "\"";
  if (json_.is_string())
    for (std::size_t i = 0; i < words.size(); ++i)
      if (json_.get_ref<const std::string&>() == words[i]) return i;
  fault("must be one of " + allowed);
}

// "bits" wins when present and "text" is then not looked at: editing the decimal by hand has an
// effect only once "bits" is removed.
long double Field::value() const {
  if (!json_.is_object()) fault("must be an object with \"bits\" or \"text\"");
  if (has("bits")) {
    const Field bits = member("bits");
    // The length is settled first, so the indexes 2 * i and 2 * i + 1 below stay inside the
    // string.
    if (!bits.json_.is_string() || bits.json_.get_ref<const std::string&>().size() != 2 * kValueBytes)
      bits.fault("must be " + std::to_string(2 * kValueBytes) + " hexadecimal digits");
    const std::string& hex = bits.json_.get_ref<const std::string&>();
    unsigned char bytes[sizeof(long double)] = {};
    for (std::size_t i = 0; i < kValueBytes; ++i) {
      const int high = hex_digit(hex[2 * i]);
      const int low = hex_digit(hex[2 * i + 1]);
      if (high < 0 || low < 0) bits.fault("must be " + std::to_string(2 * kValueBytes) + " hexadecimal digits");
      // Undoes the order of bits_of: the first digit pair goes to bytes[9], the last to bytes[0].
      bytes[kValueBytes - 1 - i] = static_cast<unsigned char>(high * 16 + low);
    }
    // Bit 63 of the significand is set in every value the machine makes but zero and the
    // smallest ones; a format the processor rejects would poison every operation.
    const bool zero_exponent = (bytes[9] & 0x7F) == 0 && bytes[8] == 0;
    // 3fff8000000000000000 passes, its bytes[7] being 80; 3fff0000000000000000 has a nonzero
    // exponent without that bit and is refused.
    if (!zero_exponent && (bytes[7] & 0x80) == 0) bits.fault("is no value of the 80-bit format");
    long double value = 0;
    std::memcpy(&value, bytes, kValueBytes);
    return value;
  }
  const Field text = member("text");
  if (!text.json_.is_string()) text.fault("must be a string");
  const std::string& digits = text.json_.get_ref<const std::string&>();
  long double value = 0;
  const std::from_chars_result read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up the whole text: "12abc" stops at the a and is refused, as are " 1" and
  // "+1", which from_chars doesn't accept.
  if (read.ec != std::errc() || read.ptr != digits.data() + digits.size()) text.fault("must be a number");
  return value;
}

}  // namespace mk61x::state
