# skinpaint: the host tool that paints the shipped skin's pictures; the host tree also packs the skin
# (build/host/skins/default.skn) for the host test of its layout.
if(NOT WIN32)
  add_executable(skinpaint
    ${CMAKE_CURRENT_LIST_DIR}/skinpaint/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpaint/Raster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpaint/BmpFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpaint/Glyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpaint/FrameArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpaint/ControlArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpaint/MenuArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpaint/ScrollArt.cpp)
  target_include_directories(skinpaint PRIVATE ${KORVEL_ROOT})
  set_target_properties(skinpaint PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

  include(${KORVEL_ROOT}/skins/DefaultSkin.cmake)
  korvel_pack_default_skin(TARGET default_skin
    PAINTER $<TARGET_FILE:skinpaint> PACKER $<TARGET_FILE:skinpack>
    WORKDIR ${CMAKE_BINARY_DIR}/skins/default OUTPUT ${CMAKE_BINARY_DIR}/skins/default.skn
    DEPENDS skinpaint skinpack)
endif()
