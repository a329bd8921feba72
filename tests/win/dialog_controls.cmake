# The dialog controls under Wine: the input box driven with clicks and keys.
if(WIN32)
  korvel_add_test(dialog_control_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/dialog_controls/ModalDriver.cpp
      ${CMAKE_CURRENT_LIST_DIR}/dialog_controls/InputQueryTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/framework/ApplicationMain.cpp
    LIBS korvel_ui korvel_test_support
    TIMEOUT 120)
endif()
