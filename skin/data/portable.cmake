# korvel_skin_store: the portable skin store (LZH decoder, container reader). Built in both trees;
# no Windows header.
add_library(korvel_skin_store STATIC
  ${CMAKE_CURRENT_LIST_DIR}/LZH.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinReader.cpp
)
target_link_libraries(korvel_skin_store PUBLIC korvel_core)
