# The Debian package, built by CPack from the install rules:
#   cpack --config CPackConfig.cmake    (or: cmake --workflow --preset package)
# makes mk61x_<version>_amd64.deb in the build tree. dpkg-shlibdeps (dpkg-dev) works out
# the libraries it depends on from the installed programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mk61x)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "mk61x developers")
set(MK61X_MAINTAINER "mk61x developers <mk61x@users.noreply.invalid>")
set(CPACK_PACKAGE_CONTACT ${MK61X_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmable calculator MK-61, widened, in a window and a terminal")
# A package installs where the tree was configured for: the presets that package say /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack writes the summary as the synopsis, then these lines indented, an empty one as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"mk61x runs programs for the MK-61 programmable calculator, widened to 12000
program steps, 1200 registers and 80-bit arithmetic, with extra operations
for input and output. A program is typed as text (mnemonics in many Latin or
Cyrillic spellings, step labels, comments, number lines), stored into the
calculator, listed and run.

The package holds the window, mk61x, and the headless runner, mk61x-cli,
which assembles, lists and runs program files from a terminal, as well as
example programs.")

include(CPack)
