# Drives the built Korvel.exe as a user would: a separate process, found by class and caption,
# clicked and read through its windows, with the real registry of the test prefix.
if(WIN32)
  korvel_add_test(korvel_e2e_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/CatalogueFile.cpp
      ${CMAKE_CURRENT_LIST_DIR}/KorvelProcess.cpp
      ${CMAKE_CURRENT_LIST_DIR}/RemoteBuffer.cpp
      ${CMAKE_CURRENT_LIST_DIR}/RemoteListView.cpp
      ${CMAKE_CURRENT_LIST_DIR}/RemoteStatusBar.cpp
      ${CMAKE_CURRENT_LIST_DIR}/UserInput.cpp
      ${CMAKE_CURRENT_LIST_DIR}/MainWindowFixture.cpp
      ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/HistoryClearingTest.cpp
    LIBS korvel_core
    TIMEOUT 300)
  # It moves the one mouse pointer and takes the front: no other test may show windows meanwhile.
  set_tests_properties(korvel_e2e_tests PROPERTIES RUN_SERIAL TRUE)
  target_compile_definitions(korvel_e2e_tests PRIVATE KORVEL_EXE="$<TARGET_FILE:Korvel>")
  add_dependencies(korvel_e2e_tests Korvel)
endif()
