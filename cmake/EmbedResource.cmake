# Embeds a file of resources/ into the core as a byte array, so the program carries its texts
# and pictures without reading anything at run time. The stored file stays readable in the
# repository; the generated source lives in the build tree.
#
#   mk61x_embed(TARGET target NAME symbol FILE path)
# defines, in namespace mk61x::resources, `std::string_view symbol()` returning the file's bytes.
function(mk61x_embed)
  cmake_parse_arguments(E "" "TARGET;NAME;FILE" "" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${E_NAME}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${E_FILE} -DOUT=${out} -DNAME=${E_NAME}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_file.cmake
    DEPENDS ${E_FILE} ${PROJECT_SOURCE_DIR}/cmake/embed_file.cmake
    COMMENT "Embedding ${E_NAME}"
    VERBATIM)
  target_sources(${E_TARGET} PRIVATE ${out})
endfunction()
