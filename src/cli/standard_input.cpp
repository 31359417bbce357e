/*
 * Judges descriptor 0 by its file type, reading nothing; a failed fstat means no text.
 */
#include "cli/standard_input.h"

#include <sys/stat.h>
#include <unistd.h>

namespace mk61x::cli {

bool standard_input_holds_text() {
  struct stat input {};
  return fstat(STDIN_FILENO, &input) == 0 && (S_ISFIFO(input.st_mode) || S_ISREG(input.st_mode));
}

}  // namespace mk61x::cli
