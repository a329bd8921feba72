# Tweaks opened in the built program (a separate process driven through its windows).
if(WIN32)
  korvel_add_test(korvel_tweaks_e2e_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/CatalogueFile.cpp
      ${CMAKE_CURRENT_LIST_DIR}/KorvelProcess.cpp
      ${CMAKE_CURRENT_LIST_DIR}/RemoteBuffer.cpp
      ${CMAKE_CURRENT_LIST_DIR}/RemoteListView.cpp
      ${CMAKE_CURRENT_LIST_DIR}/RemoteStatusBar.cpp
      ${CMAKE_CURRENT_LIST_DIR}/UserInput.cpp
      ${CMAKE_CURRENT_LIST_DIR}/MainWindowFixture.cpp
      ${CMAKE_CURRENT_LIST_DIR}/WindowQueries.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tweaks/RegistryValues.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tweaks/TweaksEndToEndTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tweaks/DialogsEndToEndTest.cpp
    LIBS korvel_core
    TIMEOUT 300)
  # It moves the one mouse pointer and takes the front: no other test may show windows meanwhile.
  set_tests_properties(korvel_tweaks_e2e_tests PROPERTIES RUN_SERIAL TRUE)
  target_compile_definitions(korvel_tweaks_e2e_tests PRIVATE KORVEL_EXE="$<TARGET_FILE:Korvel>")
  add_dependencies(korvel_tweaks_e2e_tests Korvel)
endif()
