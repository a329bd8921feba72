# Korvel.exe: the main block, the main window and its stored description, and the catalogue files
# copied beside the executable.
if(WIN32)
  set(form_gen ${CMAKE_CURRENT_BINARY_DIR}/Unit1.dfm.gen)
  file(GLOB form_pictures CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/res/*.bmp)
  # SkinData1 carries the shipped skin, packed by the default_skin target (app/skin.cmake).
  set(packed_skin ${CMAKE_BINARY_DIR}/skins/default.skn)
  add_custom_command(OUTPUT ${form_gen}
    COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_LIST_DIR}/Unit1.dfm -DOUT=${form_gen} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -P ${KORVEL_ROOT}/cmake/EmbedDescription.cmake
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Unit1.dfm ${form_pictures} ${KORVEL_ROOT}/cmake/EmbedDescription.cmake
            ${packed_skin}
    COMMENT "Embedding the main window's description")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/Korvel.manifest ${CMAKE_CURRENT_BINARY_DIR}/Korvel.manifest COPYONLY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/Korvel.rc ${CMAKE_CURRENT_BINARY_DIR}/Korvel.rc COPYONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/Korvel.rc PROPERTIES OBJECT_DEPENDS ${form_gen})

  # The main window and its tweaks, shared by the program and the tests that drive them in-process.
  add_library(korvel_app STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Unit1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppRegistration.cpp)
  target_link_libraries(korvel_app PUBLIC korvel_app_registry korvel_ui korvel_skin_data)

  # The forms' descriptions and the manifest, as resources; tests that create the forms link them too.
  add_library(korvel_resources OBJECT ${CMAKE_CURRENT_BINARY_DIR}/Korvel.rc)
  add_dependencies(korvel_resources default_skin)

  add_executable(Korvel WIN32 ${CMAKE_CURRENT_LIST_DIR}/Korvel.cpp $<TARGET_OBJECTS:korvel_resources>)
  target_link_libraries(Korvel PRIVATE korvel_app)
  target_link_options(Korvel PRIVATE -municode)
  set_target_properties(Korvel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

  # The catalogue files lie in view\ beside the executable.
  file(GLOB catalogues CONFIGURE_DEPENDS ${KORVEL_ROOT}/view/*.txt)
  foreach(catalogue IN LISTS catalogues)
    get_filename_component(name ${catalogue} NAME)
    configure_file(${catalogue} ${CMAKE_BINARY_DIR}/bin/view/${name} COPYONLY)
  endforeach()
endif()
