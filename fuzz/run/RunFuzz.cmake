# A short, fixed fuzz run for the test command:
#   cmake -DFUZZER=binary -DSEEDS=seed_dir -DWORK=scratch_dir -DRUNS=n [-DSECONDS=s] [-DMAXLEN=bytes] -P RunFuzz.cmake
# Stops after RUNS inputs or SECONDS (default 15) seconds, whichever comes first. New inputs and any
# crash file go to the scratch directory, never into the checked-in seeds.
if(NOT SECONDS)
  set(SECONDS 15)
endif()
set(limits -runs=${RUNS} -max_total_time=${SECONDS})
if(MAXLEN)
  list(APPEND limits -max_len=${MAXLEN})
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FUZZER} ${WORK} ${SEEDS} ${limits} -timeout=20 -artifact_prefix=${WORK}/ -print_final_stats=1
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzzer exited with ${rc}; see the crash file in ${WORK}")
endif()
