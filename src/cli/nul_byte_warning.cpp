#include "cli/nul_byte_warning.h"

#include <string>

namespace mk61x::cli {

std::vector<TextWarning> with_nul_byte_warning(std::vector<TextWarning> warnings, const FileText& text) {
  // No line read lies past the NUL's, so the warnings stay in the order of their lines.
  if (text.nul)
    warnings.push_back(make_warning(text.nul->line, WarningKind::NulByte,
                                    {std::to_string(text.nul->offset), std::to_string(text.nul->bytes_not_read)}));
  return warnings;
}

}  // namespace mk61x::cli
