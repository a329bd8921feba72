# TSkinData, the skin objects and the description reader under Wine, on skins packed in the test
# with the build's own encoder.
if(WIN32)
  korvel_add_test(skindata_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/skindata/SkinContainers.cpp
      ${CMAKE_CURRENT_LIST_DIR}/skindata/SkinColoursTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/skindata/SkinIniReaderTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/skindata/SkinDataTest.cpp
      ${KORVEL_ROOT}/tools/skinpack/LzhEncoder.cpp
      ${KORVEL_ROOT}/tools/skinpack/SkinPacker.cpp
    LIBS korvel_skin_data korvel_test_support
    TIMEOUT 300)
  target_include_directories(skindata_tests PRIVATE ${KORVEL_ROOT})
endif()

# The main window created as the program creates it, with the shipped skin in its description.
if(WIN32)
  korvel_add_test(main_window_skin_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/skindata/MainWindowSkinTest.cpp
      ${KORVEL_ROOT}/tests/win/framework/ApplicationMain.cpp
      $<TARGET_OBJECTS:korvel_resources>
    LIBS korvel_app korvel_test_support
    TIMEOUT 120)
endif()
