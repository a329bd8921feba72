# The setting dialogs driven through the main window's launchers, in-process, with clicks and keys
# posted to their real windows, against the real registry of the prefix.
if(WIN32)
  korvel_add_test(dialog_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/dialogs/DialogTestSupport.cpp
      ${CMAKE_CURRENT_LIST_DIR}/dialogs/ChoiceDialogTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/dialogs/ColorSettingTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/dialogs/DialogLookTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/registry/RegistryFixture.cpp
      ${KORVEL_ROOT}/tests/win/dialog_controls/ModalDriver.cpp
      ${KORVEL_ROOT}/tests/win/framework/ApplicationMain.cpp
      $<TARGET_OBJECTS:korvel_resources>
    LIBS korvel_app korvel_test_support
    TIMEOUT 300)
endif()
