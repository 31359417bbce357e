# Warnings on for every target: -Wall -Wextra -Wpedantic, with gcc and clang alike.
# MK61X_WARNINGS_AS_ERRORS (on in CI) makes them errors.
add_compile_options(-Wall -Wextra -Wpedantic)
if(MK61X_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
  # The engine's run loop still dispatches with GNU case ranges; until it no longer does,
  # what -Wpedantic says is shown but does not stop the build.
  add_compile_options(-Wno-error=pedantic)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Wno-error=gnu-case-range)
  endif()
endif()
