# The program is built in layers, each a library of its own that links only the layers
# below it: base, engine, text, asm, calculator, and the two faces over them.
#
# Every layer's headers are reached as "<layer>/header.h" through an include root of its
# own, a folder in the build tree holding one link to src/<layer>. A target sees the roots
# of the layers it links and no others, so a header included from a layer above fails to
# compile instead of quietly tying the layers together.

# The include root of src/<layer>, created on first use.
function(mk61x_include_root layer out)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${layer})
  if(NOT EXISTS ${root}/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# mk61x_add_layer(<layer> SOURCES ... [LINKS ...] [PRIVATE_LINKS ...]): the library
# mk61x_<layer>. A layer LINKS the ones below it publicly, so that what links it sees their
# headers too; the calculator, the faces' door, links them privately (PRIVATE_LINKS), so that
# a face linking it sees its headers alone and an include past it fails to compile.
function(mk61x_add_layer layer)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  mk61x_include_root(${layer} root)
  add_library(mk61x_${layer} STATIC ${L_SOURCES})
  target_include_directories(mk61x_${layer} PUBLIC ${root})
  target_link_libraries(mk61x_${layer} PUBLIC ${L_LINKS} PRIVATE ${L_PRIVATE_LINKS})
  set_property(GLOBAL APPEND PROPERTY MK61X_LAYERS mk61x_${layer})
endfunction()
