# The tweak handlers of the main window, one source per category, and what they share: the input
# box tweaks, and the backup's export and wait.
if(WIN32)
  target_sources(korvel_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TweaksSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweaksPersonal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweaksOptimise.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweaksBrowser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweaksRegistry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweakInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryBackup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaitForProcess.cpp)
endif()
