#pragma once
// Inside the calculator: how the state file's sections are written and read field by field.
// A value read wrongly is a StateFault naming the field by its path ("machine.halted.x.bits"),
// which the state file's reader turns into its one-line refusal.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x::state {

using Json = nlohmann::ordered_json;

struct StateFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An 80-bit value: {"bits": its ten bytes as 20 hexadecimal digits, sign and exponent first;
// "text": the shortest decimal that reads back as it}.
Json value_json(long double value);
// A list of cp1251 texts as UTF-8 strings.
Json texts_json(const std::vector<std::string>& cp1251_texts);

// `json` as a person reads it: a short value on one line, a longer object one member a
// line, a longer list one element a line, each indented one space further than its holder.
void write_readable(const Json& json, std::string& out, int indent = 0);

// One JSON value of the file and where it stands in it.
class Field {
 public:
  Field(const Json& json, std::string path) : json_(json), path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const Json& json() const { return json_; }
  [[noreturn]] void fault(std::string_view what) const;

  bool is_null() const { return json_.is_null(); }
  // A member of this object, which must be there.
  Field member(std::string_view name) const;
  // Whether this object has the member.
  bool has(std::string_view name) const;
  // The elements of this array, which must hold `size` of them when it is given.
  std::vector<Field> elements(std::size_t size = SIZE_MAX) const;

  std::uint64_t whole(std::uint64_t lowest, std::uint64_t highest) const;
  std::int64_t signed_whole(std::int64_t lowest, std::int64_t highest) const;
  bool boolean() const;
  // A UTF-8 string as cp1251.
  std::string text() const;
  std::vector<std::string> texts() const;
  // One of `words`: its index.
  std::size_t word(const std::vector<std::string_view>& words) const;
  // An 80-bit value: its "bits", or its "text" when it has no bits.
  long double value() const;

 private:
  const Json& json_;
  std::string path_;
};

}  // namespace mk61x::state
