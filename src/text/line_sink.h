#pragma once
// Where a builder puts its lines: the window's listing box, the prepared line list, a test's
// vector. The builders only ever append.
#include <functional>
#include <string>

#include "base/list_object.h"

namespace mk61x {

using LineSink = std::function<void(const std::string&)>;

// A sink that appends every line to a list object; the list must outlive the sink.
inline LineSink append_to(ListObject& list) {
  return [&list](const std::string& line) { list.append(line); };
}

}  // namespace mk61x
