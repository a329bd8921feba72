# Drives the built Korvel.exe as a user would: a separate process, found by class and caption,
# clicked and read through its windows, with the real registry of the test prefix.
if(WIN32)
  # What every end-to-end test uses: the process, its remote controls, user input, the fixture.
  add_library(korvel_e2e_support STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CatalogueFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KorvelProcess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RemoteBuffer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RemoteListView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RemoteStatusBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowQueries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowFixture.cpp)
  target_link_libraries(korvel_e2e_support PUBLIC korvel_registry_read gtest)
  target_compile_definitions(korvel_e2e_support PRIVATE KORVEL_EXE="$<TARGET_FILE:Korvel>")
  add_dependencies(korvel_e2e_support Korvel)

  # korvel_add_e2e_test(NAME sources...): one end-to-end binary, run alone, since it moves the one
  # mouse pointer and takes the front: no other test may show windows meanwhile.
  function(korvel_add_e2e_test name)
    korvel_add_test(${name} SOURCES ${ARGN} LIBS korvel_e2e_support TIMEOUT 300)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endfunction()

  korvel_add_e2e_test(korvel_e2e_tests
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HistoryClearingTest.cpp)
endif()
