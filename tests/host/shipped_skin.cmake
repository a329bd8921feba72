# Host test of the shipped skin as packed by the host tree: member order, every picture decodes,
# frame strips divide into their frame counts, the window corners are cut out.
korvel_add_test(shipped_skin_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/skins/ShippedSkinTest.cpp
    ${KORVEL_ROOT}/framework/ui/BmpImage.cpp
  LIBS korvel_skin_store
  TIMEOUT 120)
target_include_directories(shipped_skin_tests PRIVATE ${KORVEL_ROOT})
target_compile_definitions(shipped_skin_tests PRIVATE KORVEL_DEFAULT_SKIN="${CMAKE_BINARY_DIR}/skins/default.skn")
add_dependencies(shipped_skin_tests default_skin)
