#pragma once
// The list object shared by the engine, the listing, the assembler and the transfers: an
// ordered list of texts with item access counted from 0.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace mk61x {

class ListObject {
 public:
  virtual ~ListObject() = default;
  // Item i, or nullptr at or past the end. The pointer stays valid until the list changes.
  virtual const std::string* get(std::size_t i) const = 0;
  // Replaces item i; ignored unless i is below the count.
  virtual void set(std::size_t i, std::string value) = 0;
  virtual std::size_t count() const = 0;
  virtual void append(std::string value) = 0;
};

// The string list of the element pack: a ListObject over a vector.
class StringList final : public ListObject {
 public:
  StringList() = default;
  explicit StringList(std::vector<std::string> items) : items_(std::move(items)) {}

  const std::string* get(std::size_t i) const override { return i < items_.size() ? &items_[i] : nullptr; }
  void set(std::size_t i, std::string value) override {
    if (i < items_.size()) items_[i] = std::move(value);
  }
  std::size_t count() const override { return items_.size(); }
  void append(std::string value) override { items_.push_back(std::move(value)); }

  void clear() { items_.clear(); }
  const std::vector<std::string>& items() const { return items_; }
  // The items, moved out; the list is empty afterwards.
  std::vector<std::string> take_items() { return std::exchange(items_, {}); }

 private:
  std::vector<std::string> items_;
};

}  // namespace mk61x
