# The main window and its catalogue files, in-process against the real registry of the prefix.
if(WIN32)
  korvel_add_test(catalogue_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/catalogue/CatalogueTest.cpp
            ${KORVEL_ROOT}/tests/win/framework/ApplicationMain.cpp
            $<TARGET_OBJECTS:korvel_resources>
    LIBS korvel_app korvel_test_support
    TIMEOUT 120)
endif()
