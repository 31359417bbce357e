# MK61X_HARDENING: the flags Debian builds its packages with (dpkg-buildflags with
# hardening=+all): stack protector, fortified library calls, control-flow protection,
# read-only relocations bound at start. Fortification needs an optimised build, and the
# sanitizer builds watch memory their own way, so both go without.
if(MK61X_HARDENING AND NOT MK61X_SANITIZE AND NOT MK61X_FUZZ)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
