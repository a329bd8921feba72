# Host tests of the skin store: the LZH decoder, the container reader and the skinpack tool.
korvel_add_test(skinstore_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/skinstore/LzhTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinstore/SkinReaderTest.cpp
  LIBS korvel_skinpack_lib
  TIMEOUT 300)
target_compile_definitions(skinstore_tests PRIVATE KORVEL_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/data")

# The tool end to end: reference streams both ways, and a container packed, listed and unpacked.
add_test(NAME skinpack_roundtrip
  COMMAND ${CMAKE_COMMAND} -DSKINPACK=$<TARGET_FILE:skinpack> -DDATA=${CMAKE_CURRENT_LIST_DIR}/data/lzhuf
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/skinpack_roundtrip -P ${CMAKE_CURRENT_LIST_DIR}/skinstore/SkinpackRoundTrip.cmake)
set_tests_properties(skinpack_roundtrip PROPERTIES TIMEOUT 120)
