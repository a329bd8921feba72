# korvel_pack_skin(TARGET t PAINTER exe PACKER exe WORKDIR dir OUTPUT file SOURCE dir DESCRIPTION name
#                  [SCHEME name] [DEPENDS ...])
# Paints a skin's pictures into WORKDIR (with the painter's SCHEME, if one is given) beside a copy of
# its description and members list from SOURCE, then packs them into the container OUTPUT.
function(korvel_pack_skin)
  cmake_parse_arguments(S "" "TARGET;PAINTER;PACKER;WORKDIR;OUTPUT;SOURCE;DESCRIPTION;SCHEME" "DEPENDS" ${ARGN})
  add_custom_command(OUTPUT ${S_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${S_WORKDIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${S_SOURCE}/${S_DESCRIPTION} ${S_SOURCE}/members.txt ${S_WORKDIR}
    COMMAND ${S_PAINTER} ${S_WORKDIR} ${S_SCHEME}
    COMMAND ${S_PACKER} pack ${S_WORKDIR}/members.txt ${S_OUTPUT}
    DEPENDS ${S_SOURCE}/${S_DESCRIPTION} ${S_SOURCE}/members.txt ${S_DEPENDS}
    COMMENT "Painting and packing the skin ${S_OUTPUT}")
  add_custom_target(${S_TARGET} ALL DEPENDS ${S_OUTPUT})
endfunction()

# korvel_pack_default_skin(TARGET t PAINTER exe PACKER exe WORKDIR dir OUTPUT file [DEPENDS ...])
# The shipped skin (skins/default). Used by both trees: the host tree with its own tools, the
# Windows tree with the host tree's.
function(korvel_pack_default_skin)
  korvel_pack_skin(${ARGN} SOURCE ${KORVEL_ROOT}/skins/default DESCRIPTION korvel.ini)
endfunction()

# korvel_pack_copper_skin(TARGET t PAINTER exe PACKER exe WORKDIR dir OUTPUT file [DEPENDS ...])
# The second skin (skins/copper): the default's layout in copper, with square top corners.
function(korvel_pack_copper_skin)
  korvel_pack_skin(${ARGN} SOURCE ${KORVEL_ROOT}/skins/copper DESCRIPTION copper.ini SCHEME copper)
endfunction()
