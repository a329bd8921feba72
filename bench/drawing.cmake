# Benchmark of the skin drawing primitives (Windows; run by hand under Wine, not a test):
#   scripts/wine-run.sh build/win/bench/drawing_bench.exe
if(WIN32)
  add_executable(drawing_bench ${CMAKE_CURRENT_LIST_DIR}/drawing/DrawingBench.cpp)
  target_link_libraries(drawing_bench PRIVATE korvel_skin_data)
endif()
