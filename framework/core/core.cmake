# korvel_core: the portable runtime (exceptions, text codecs, streams, string lists, INI reader).
# Built in both trees; only the two small platform files differ.
add_library(korvel_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Exceptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Streams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniReader.cpp
)
if(WIN32)
  target_sources(korvel_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AnsiCodePage_win.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileStream_win.cpp)
else()
  target_sources(korvel_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AnsiCodePage_posix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileStream_posix.cpp)
endif()
target_include_directories(korvel_core PUBLIC ${KORVEL_ROOT})
