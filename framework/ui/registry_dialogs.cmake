# Runtime parts of the toolkit: the registry wrapper and the common file dialogs.
if(WIN32)
  target_sources(korvel_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Registry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogRegistration.cpp)
endif()
