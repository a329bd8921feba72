# The Win32 toolkit: components, stored descriptions, controls, forms, application.
# Other areas of framework/ui add their sources to this library from their own fragments.
if(WIN32)
  add_library(korvel_ui STATIC
    Object.cpp
    Component.cpp
    Collection.cpp
    Color.cpp
    StoredDescription.cpp
    Control.cpp
    ControlCanvas.cpp
    GraphicControl.cpp
    WinControl.cpp
    Form.cpp
    Application.cpp
    FrameworkRegistration.cpp
    SpeedButton.cpp
    ListView.cpp
    StatusBar.cpp
    Panel.cpp
  )
  target_link_libraries(korvel_ui PUBLIC korvel_core comctl32 comdlg32 shell32 gdi32 user32 advapi32 msimg32 uxtheme)
  target_include_directories(korvel_ui PUBLIC ${KORVEL_ROOT})
endif()
