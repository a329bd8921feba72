# The registry operations of the tweak console against the real registry of the Wine prefix.
if(WIN32)
  korvel_add_test(registry_operations_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/registry/RegistryFixture.cpp
      ${CMAKE_CURRENT_LIST_DIR}/registry/WriteValueTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/registry/FailingWriteTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/registry/DeletionTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/registry/OutcomeBoxTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/registry/CatalogueFilesTest.cpp
    LIBS korvel_app_registry korvel_test_support
    TIMEOUT 120)
  target_compile_definitions(registry_operations_tests PRIVATE KORVEL_VIEW_DIR="${KORVEL_ROOT}/view")
endif()
