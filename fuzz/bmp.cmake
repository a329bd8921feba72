# libFuzzer target for the BMP decoder of the graphics layer (host, clang only), with a short fixed
# run in CTest. Longer runs by hand:
#   build/host/fuzz/fuzz_bmp CORPUS_DIR fuzz/bmp/corpus -max_total_time=300
# The seeds are written by fuzz/bmp/MakeSeeds.py.
if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_executable(fuzz_bmp ${CMAKE_CURRENT_LIST_DIR}/bmp/FuzzBmp.cpp ${KORVEL_ROOT}/framework/ui/BmpImage.cpp)
  target_include_directories(fuzz_bmp PRIVATE ${KORVEL_ROOT})
  target_compile_options(fuzz_bmp PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_bmp PRIVATE -fsanitize=fuzzer,address,undefined)
  add_test(NAME fuzz_bmp_short
    COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:fuzz_bmp> -DSEEDS=${CMAKE_CURRENT_LIST_DIR}/bmp/corpus
            -DRUNS=20000 -DMAXLEN=2048 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/fuzz_bmp_corpus
            -P ${CMAKE_CURRENT_LIST_DIR}/run/RunFuzz.cmake)
  set_tests_properties(fuzz_bmp_short PROPERTIES TIMEOUT 300)
endif()
