# The shipped skin, painted and packed with the host tree's tools into build/win/skins/default.skn
# (target default_skin), for the main window's description to carry; and the skin-sheet tool.
if(WIN32)
  set(skin_tools ${HOST_TOOLS_DIR})
  if(NOT skin_tools AND EXISTS ${KORVEL_ROOT}/build/host/tools/skinpack AND EXISTS ${KORVEL_ROOT}/build/host/tools/skinpaint)
    set(skin_tools ${KORVEL_ROOT}/build/host/tools)
  endif()
  if(skin_tools)
    include(${KORVEL_ROOT}/skins/DefaultSkin.cmake)
    set(KORVEL_DEFAULT_SKIN ${CMAKE_BINARY_DIR}/skins/default.skn)
    korvel_pack_default_skin(TARGET default_skin
      PAINTER ${skin_tools}/skinpaint PACKER ${skin_tools}/skinpack
      WORKDIR ${CMAKE_BINARY_DIR}/skins/default OUTPUT ${KORVEL_DEFAULT_SKIN}
      DEPENDS ${skin_tools}/skinpaint ${skin_tools}/skinpack)
  else()
    message(WARNING "HOST_TOOLS_DIR is not set: the default skin is not packed (build the host tree first)")
  endif()
  include(${KORVEL_ROOT}/tools/skinsheet/skinsheet.cmake)
endif()
