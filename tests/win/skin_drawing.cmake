# Bitmap utilities and skin drawing primitives under Wine, probed on real pixels.
if(WIN32)
  korvel_add_test(skin_drawing_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/skin_drawing/BitmapUtilsTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/skin_drawing/NineSliceTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/skin_drawing/ThreeSliceTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/skin_drawing/TransparentTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/skin_drawing/RegionTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/skin_drawing/LeakTest.cpp
    LIBS korvel_skin_data
    TIMEOUT 900)
endif()
