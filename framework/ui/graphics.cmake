# The graphics layer of the toolkit: GDI handle wrappers, fonts, brushes, pens, canvases,
# bitmaps over DIB sections (with a portable BMP decoder) and image lists.
if(WIN32)
  target_sources(korvel_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BmpImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicsObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Brush.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Pen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BitmapCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicsRegistration.cpp
  )
endif()
