# The common file dialogs and the dialog-answering test helper, under Wine.
if(WIN32)
  korvel_add_test(file_dialog_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/dialogs/FileDialogsTest.cpp
      ${CMAKE_CURRENT_LIST_DIR}/dialogs/DialogWatcherTest.cpp
    LIBS korvel_test_support
    TIMEOUT 120)
endif()
