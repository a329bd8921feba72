# The graphics layer under Wine: BMP loading, bitmaps, canvases, fonts, image lists, GDI leaks.
if(WIN32)
  korvel_add_test(graphics_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/graphics/BmpBuilder.cpp
      ${CMAKE_CURRENT_LIST_DIR}/graphics/BmpLoadTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/graphics/BitmapTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/graphics/CanvasTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/graphics/ImageListTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/graphics/LeakTest.cpp
    LIBS korvel_ui
    TIMEOUT 600)
endif()
