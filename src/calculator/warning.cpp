#include "calculator/warning.h"

#include "asm/text_warning.h"

namespace mk61x {

std::string fill_pieces(std::string_view text_template, const Warning& warning) {
  return fill_template(text_template, warning.args);
}

}  // namespace mk61x
