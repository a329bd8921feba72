# skinpack: the host tool that packs skins (and its encoder, reused by the tests, fuzzers and bench).
if(NOT WIN32)
  add_library(korvel_skinpack_lib STATIC
    ${CMAKE_CURRENT_LIST_DIR}/skinpack/LzhEncoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpack/SkinPacker.cpp)
  target_link_libraries(korvel_skinpack_lib PUBLIC korvel_skin_store)

  add_executable(skinpack ${CMAKE_CURRENT_LIST_DIR}/skinpack/main.cpp)
  target_link_libraries(skinpack PRIVATE korvel_skinpack_lib)
  set_target_properties(skinpack PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endif()
