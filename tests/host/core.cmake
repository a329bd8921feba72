# Host tests of the portable runtime (framework/core).
korvel_add_test(core_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core/TextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/FormatTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/StreamsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/StringListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/IniReaderTest.cpp
  LIBS korvel_core
  TIMEOUT 60)
