# Helpers shared by the Windows tests (answering the dialogs that code under test shows).
if(WIN32)
  add_library(korvel_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/../support/DialogWatcher.cpp)
  target_link_libraries(korvel_test_support PUBLIC korvel_ui)
endif()
