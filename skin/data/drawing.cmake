# korvel_skin_data: the Windows side of the skin data: bitmap utilities and drawing primitives.
if(WIN32)
  add_library(korvel_skin_data STATIC
    ${CMAKE_CURRENT_LIST_DIR}/BitmapUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NineSlice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ThreeSlice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameDraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TransparentDraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TileBitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BitmapRegion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkBitmap.cpp
  )
  target_link_libraries(korvel_skin_data PUBLIC korvel_ui)
  target_include_directories(korvel_skin_data PUBLIC ${KORVEL_ROOT})
endif()
