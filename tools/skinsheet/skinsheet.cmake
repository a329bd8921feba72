# skinsheet.exe (Windows, run under Wine): the labelled sheet of a skin container. Included from
# app/skin.cmake, since the Windows tree does not add tools/.
if(WIN32)
  add_executable(skinsheet
    ${CMAKE_CURRENT_LIST_DIR}/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinSheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinPreview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetDrawing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinSlots.cpp)
  target_link_libraries(skinsheet PRIVATE korvel_skin_data)
  target_link_options(skinsheet PRIVATE -municode)
  set_target_properties(skinsheet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endif()
