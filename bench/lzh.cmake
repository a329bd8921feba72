# bench_lzh (host): LZH decoding throughput against copying through the same output path.
# Not a test; run build/host/bench/bench_lzh [text file]. Built without the sanitizers of the host
# tree, from the sources themselves, so that the figures are those of optimised code.
if(NOT WIN32)
  add_executable(bench_lzh
    ${CMAKE_CURRENT_LIST_DIR}/lzh/BenchLzh.cpp
    ${KORVEL_ROOT}/skin/data/LZH.cpp
    ${KORVEL_ROOT}/tools/skinpack/LzhEncoder.cpp
    ${KORVEL_ROOT}/framework/core/Exceptions.cpp
    ${KORVEL_ROOT}/framework/core/Format.cpp
    ${KORVEL_ROOT}/framework/core/Text.cpp
    ${KORVEL_ROOT}/framework/core/Streams.cpp
    ${KORVEL_ROOT}/framework/core/AnsiCodePage_posix.cpp
    ${KORVEL_ROOT}/framework/core/FileStream_posix.cpp)
  target_include_directories(bench_lzh PRIVATE ${KORVEL_ROOT})
  target_compile_definitions(bench_lzh PRIVATE KORVEL_BENCH_TEXT="${KORVEL_ROOT}/tests/host/data/lzhuf/text.txt")
  # Drop the tree-wide sanitizer flags for this target only.
  set_target_properties(bench_lzh PROPERTIES COMPILE_OPTIONS "-O2;-Wall;-Wextra" LINK_OPTIONS "")
endif()
