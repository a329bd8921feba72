# The controls of the setting dialogs: push and bit buttons, radio buttons and groups, group boxes,
# bevels, labels, edits, the colour dialog and the input box.
if(WIN32)
  target_sources(korvel_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ButtonControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BitBtn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RadioButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GroupBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RadioGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Label.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Edit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputQuery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogControlsRegistration.cpp)
endif()
