# Tweaks opened in the built program (a separate process driven through its windows).
if(WIN32)
  korvel_add_e2e_test(korvel_tweaks_e2e_tests
    ${CMAKE_CURRENT_LIST_DIR}/tweaks/RegistryValues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tweaks/TweaksEndToEndTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tweaks/DialogsEndToEndTest.cpp)
endif()
