# The skin sheet of the shipped skin, made by every test run (build/win/skins/sheet.bmp): the skin
# loads through the skin data component, every object is drawn, and no skin-object slot is empty.
if(WIN32 AND TARGET default_skin AND TARGET skinsheet)
  add_test(NAME skin_sheet_of_default_skin
    COMMAND skinsheet ${CMAKE_BINARY_DIR}/skins/default.skn ${CMAKE_BINARY_DIR}/skins/sheet.bmp)
  set_tests_properties(skin_sheet_of_default_skin PROPERTIES TIMEOUT 120)
endif()
