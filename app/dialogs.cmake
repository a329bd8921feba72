# The setting dialogs (TForm2..TForm5), their stored descriptions with the button pictures brought
# in, and the main window's launchers.
if(WIN32)
  file(GLOB dialog_pictures CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/dialogs/res/*.bmp)
  set(dialog_descriptions "")
  foreach(unit IN ITEMS Unit2 Unit3 Unit4 Unit5)
    set(gen ${CMAKE_CURRENT_BINARY_DIR}/${unit}.dfm.gen)
    add_custom_command(OUTPUT ${gen}
      COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_LIST_DIR}/dialogs/${unit}.dfm -DOUT=${gen}
              -P ${KORVEL_ROOT}/cmake/EmbedDescription.cmake
      DEPENDS ${CMAKE_CURRENT_LIST_DIR}/dialogs/${unit}.dfm ${dialog_pictures}
              ${KORVEL_ROOT}/cmake/EmbedDescription.cmake
      COMMENT "Embedding the description of ${unit}")
    list(APPEND dialog_descriptions ${gen})
  endforeach()

  # main.cmake, read after this fragment, defines korvel_app and the resource script; attach to
  # them once the whole directory has been read.
  function(korvel_attach_dialogs)
    target_sources(korvel_app PRIVATE
      ${KORVEL_ROOT}/app/dialogs/Unit2.cpp
      ${KORVEL_ROOT}/app/dialogs/Unit3.cpp
      ${KORVEL_ROOT}/app/dialogs/Unit4.cpp
      ${KORVEL_ROOT}/app/dialogs/Unit5.cpp
      ${KORVEL_ROOT}/app/Launchers.cpp)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/Korvel.rc APPEND PROPERTY OBJECT_DEPENDS ${ARGN})
  endfunction()
  cmake_language(EVAL CODE "cmake_language(DEFER CALL korvel_attach_dialogs ${dialog_descriptions})")
endif()
