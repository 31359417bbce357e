#pragma once
// A NUL in FILE or the --regs file ends what is read: the rest is neither run nor stored. The
// warning on the NUL's line, with its offset, says so, so that the cut is never silent; with
// --strict it ends the program as every warning does.
#include <vector>

#include "asm/text_warning.h"
#include "text/text_file.h"

namespace mk61x::cli {

// `warnings` (a file's, in the order of their lines), followed by the NUL's when the text had one.
std::vector<TextWarning> with_nul_byte_warning(std::vector<TextWarning> warnings, const FileText& text);

}  // namespace mk61x::cli
