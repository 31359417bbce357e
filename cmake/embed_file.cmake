# Script mode: writes OUT, a C++ source holding the bytes of IN as resource NAME.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUT}
"// Generated from ${IN}; do not edit.\n"
"#include <string_view>\n"
"namespace mk61x::resources {\n"
"namespace { constexpr char data[] = {\n    ${bytes}'\\0'};\n}\n"
"std::string_view ${NAME}() { return {data, ${size}}; }\n"
"}\n")
