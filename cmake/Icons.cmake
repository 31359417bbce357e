# The program's icon, drawn once as resources/mk61x.svg and rendered by rsvg-convert
# (librsvg2-bin) into the PNG sizes that the window and the icon theme need.
#   mk61x_render_icon(SIZE OUTPUT)   a rule, in the calling folder, that makes OUTPUT:
#                                    the icon at SIZE x SIZE pixels
set(MK61X_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/mk61x.svg)

function(mk61x_render_icon size output)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${output} ${MK61X_ICON_SVG}
    DEPENDS ${MK61X_ICON_SVG}
    COMMENT "Rendering the icon at ${size} x ${size}"
    VERBATIM)
endfunction()
