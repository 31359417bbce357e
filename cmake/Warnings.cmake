# Warnings on for every target: -Wall -Wextra -Wpedantic, with gcc and clang alike.
# MK61X_WARNINGS_AS_ERRORS (on in CI) makes them errors.
add_compile_options(-Wall -Wextra -Wpedantic)
if(MK61X_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
