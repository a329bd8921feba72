# korvel_pack_default_skin(TARGET t PAINTER exe PACKER exe WORKDIR dir OUTPUT file [DEPENDS ...])
# Paints the shipped skin's pictures into WORKDIR beside a copy of its description and members list,
# then packs them into the container OUTPUT. Used by both trees: the host tree with its own tools,
# the Windows tree with the host tree's.
function(korvel_pack_default_skin)
  cmake_parse_arguments(S "" "TARGET;PAINTER;PACKER;WORKDIR;OUTPUT" "DEPENDS" ${ARGN})
  set(source ${KORVEL_ROOT}/skins/default)
  add_custom_command(OUTPUT ${S_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${S_WORKDIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${source}/korvel.ini ${source}/members.txt ${S_WORKDIR}
    COMMAND ${S_PAINTER} ${S_WORKDIR}
    COMMAND ${S_PACKER} pack ${S_WORKDIR}/members.txt ${S_OUTPUT}
    DEPENDS ${source}/korvel.ini ${source}/members.txt ${S_DEPENDS}
    COMMENT "Painting and packing the default skin into ${S_OUTPUT}")
  add_custom_target(${S_TARGET} ALL DEPENDS ${S_OUTPUT})
endfunction()
