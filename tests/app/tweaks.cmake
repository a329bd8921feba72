# The tweaks of the main window, run by id in-process against the real registry of the prefix, with
# the real registry editor and a .reg association the tests set up themselves.
if(WIN32)
  # Started by the shell or the tests: records its argument, hangs, or ends with a given code.
  add_executable(korvel_shell_helper ${CMAKE_CURRENT_LIST_DIR}/tweaks/ShellHelper.cpp)
  target_link_options(korvel_shell_helper PRIVATE -municode)

  korvel_add_test(tweaks_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/tweaks/TweakFixture.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tweaks/FixedWriteTweaksTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tweaks/BackupRestoreTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/tweaks/DialogTweaksTest.cpp
      ${KORVEL_ROOT}/tests/win/dialog_controls/ModalDriver.cpp
      ${KORVEL_ROOT}/tests/win/framework/ApplicationMain.cpp
      $<TARGET_OBJECTS:korvel_resources>
    LIBS korvel_app korvel_test_support
    TIMEOUT 240)
  add_dependencies(tweaks_tests korvel_shell_helper)
endif()
