# The registry operations of the tweak console (writes, value and key deletion, the outcome box).
if(WIN32)
  add_library(korvel_app_registry STATIC ${CMAKE_CURRENT_LIST_DIR}/RegistryOperations.cpp)
  target_link_libraries(korvel_app_registry PUBLIC korvel_ui)
endif()
