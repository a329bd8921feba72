# libFuzzer targets (host, clang only) for the parsers of outside data: the LZH stream and the skin
# container. Each gets a short fixed run in CTest (20000 runs or 15 s, whichever ends first); run the binaries by hand for longer sessions:
#   build/host/fuzz/fuzz_skin_reader CORPUS_DIR fuzz/corpus/skin -max_total_time=300
if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # The code under test is compiled again with coverage instrumentation for the fuzzer.
  add_library(korvel_fuzz_store STATIC
    ${KORVEL_ROOT}/skin/data/LZH.cpp
    ${KORVEL_ROOT}/skin/data/SkinReader.cpp
    ${KORVEL_ROOT}/tools/skinpack/LzhEncoder.cpp)
  target_link_libraries(korvel_fuzz_store PUBLIC korvel_core)
  target_compile_options(korvel_fuzz_store PRIVATE -fsanitize=fuzzer-no-link)

  function(korvel_add_fuzzer name source seeds maxlen)
    add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${source})
    target_link_libraries(${name} PRIVATE korvel_fuzz_store)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name}_short
      COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DSEEDS=${seeds} -DRUNS=20000 -DSECONDS=15 -DMAXLEN=${maxlen}
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus -P ${CMAKE_CURRENT_LIST_DIR}/run/RunFuzz.cmake)
    set_tests_properties(${name}_short PROPERTIES TIMEOUT 300)
  endfunction()

  korvel_add_fuzzer(fuzz_lzh FuzzLzh.cpp ${CMAKE_CURRENT_LIST_DIR}/corpus/lzh 4096)
  korvel_add_fuzzer(fuzz_lzh_roundtrip FuzzLzhRoundTrip.cpp ${CMAKE_CURRENT_LIST_DIR}/corpus/lzh 16384)
  korvel_add_fuzzer(fuzz_skin_reader FuzzSkinReader.cpp ${CMAKE_CURRENT_LIST_DIR}/corpus/skin 8192)
endif()
