# The framework's contracts: WindowProc, windowless controls, hover, reflection, the error box,
# stored descriptions.
if(WIN32)
  korvel_add_test(framework_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/framework/ApplicationMain.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/WindowProcTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/WindowlessControlTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/HoverTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/ReflectionTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/ErrorBoxTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/StoredDescriptionTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/FormTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/CommonControlClickTest.cpp
    LIBS korvel_ui korvel_test_support
    TIMEOUT 120)
endif()
