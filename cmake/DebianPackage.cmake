# The Debian packages, built by CPack from the install rules, one package for each install
# component:
#   cpack --config CPackConfig.cmake    (or: cmake --workflow --preset package)
# makes in the build tree
#   mk61x-cli_<version>_amd64.deb  (component cli): the headless runner, its manual page and
#                                  bash completion, the README and the example programs;
#   mk61x_<version>_amd64.deb      (component window): the window, its manual page, desktop
#                                  entry, file type, icons and AppStream metainfo.
# The window depends on the runner of the same version: the message it gives without a
# display, its manual page and the examples all send the user to mk61x-cli; and on Qt's own
# Russian translations, which its file dialogs and context menus speak. dpkg-shlibdeps
# (dpkg-dev) works out the libraries each depends on from its own programs, so the runner,
# which links no Qt, depends on none of Qt's packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mk61x)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The mk61x developers")
set(MK61X_MAINTAINER "The mk61x developers <mk61x@users.noreply.invalid>")
set(CPACK_PACKAGE_CONTACT ${MK61X_MAINTAINER})
# A package installs where the tree was configured for: the presets that package say /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(TARGET mk61x)
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE mk61x)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_CLI_PACKAGE_NAME mk61x-cli)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME mk61x)
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "mk61x-cli (= ${PROJECT_VERSION}), qt6-translations-l10n")

# Each description's first line is the package's synopsis; CPack indents the lines after it
# and writes an empty one as " .". An empty summary keeps CPack from putting the project's
# description before it as a synopsis of its own.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(mk61x_about
"mk61x runs programs for the MK-61 programmable calculator, widened to 12000
program steps, 1200 registers and 80-bit arithmetic, with extra operations
for input and output. A program is typed as text (mnemonics in many Latin or
Cyrillic spellings, step labels, comments, number lines), stored into the
calculator, listed and run.")
set(CPACK_DEBIAN_CLI_DESCRIPTION
"programmable calculator MK-61, widened: the headless runner
${mk61x_about}

This package holds mk61x-cli, which assembles, lists and runs program files
from a terminal, without a display, and the example programs. It needs no
graphical libraries.")
set(CPACK_DEBIAN_WINDOW_DESCRIPTION
"programmable calculator MK-61, widened, in a window
${mk61x_about}

This package holds mk61x, the window: the program editor, the listing, the
stack and the registers, with a desktop entry that opens program files.")

include(CPack)
