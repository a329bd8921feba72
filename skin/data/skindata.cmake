# TSkinData, the skin objects and the description reader. The colour parsing is portable and goes
# with the skin store; the rest is Windows-only and goes with the drawing primitives.
target_sources(korvel_skin_store PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SkinColours.cpp)
if(WIN32)
  target_sources(korvel_skin_data PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SkinObjects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Skin3rdDefaults.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinIniReader.cpp)
  target_link_libraries(korvel_skin_data PUBLIC korvel_skin_store)

  # The system menu's glyph strip as a resource. Every program that links the skin data gets the
  # object directly (an archived resource object would never be pulled in by the linker).
  add_library(korvel_skin_resources OBJECT ${CMAKE_CURRENT_LIST_DIR}/res/SystemMenu.rc)
  target_include_directories(korvel_skin_resources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/res)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/res/SystemMenu.rc PROPERTIES
    OBJECT_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/res/system-menu.bmp)
  target_sources(korvel_skin_data INTERFACE $<TARGET_OBJECTS:korvel_skin_resources>)
endif()
