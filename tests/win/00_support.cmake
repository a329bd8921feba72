# Helpers shared by the Windows tests: reading the registry back the raw way, and answering the
# dialogs that code under test shows.
if(WIN32)
  add_library(korvel_registry_read STATIC ${CMAKE_CURRENT_LIST_DIR}/../support/RegistryRead.cpp)
  target_link_libraries(korvel_registry_read PUBLIC korvel_core)

  add_library(korvel_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/../support/DialogWatcher.cpp)
  target_link_libraries(korvel_test_support PUBLIC korvel_ui korvel_registry_read)
endif()
