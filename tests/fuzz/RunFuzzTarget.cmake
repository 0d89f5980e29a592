# One CTest run of a fuzz target: its seed corpus copied to a scratch folder in the build tree
# (libFuzzer adds the inputs it finds there, and keeps a crashing input beside them), then the
# corpus and RUNS new inputs of at most MAX_LEN bytes.
#   cmake -DFUZZER=... -DCORPUS=... -DWORK=... -DRUNS=... -DMAX_LEN=... -P RunFuzzTarget.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
file(GLOB seeds ${CORPUS}/*)
if(NOT seeds)
  message(FATAL_ERROR "no seed inputs in ${CORPUS}")
endif()
file(COPY ${seeds} DESTINATION ${WORK}/corpus)
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -max_len=${MAX_LEN} -artifact_prefix=${WORK}/artifacts/
                        -print_final_stats=1 ${WORK}/corpus
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(GLOB kept ${WORK}/artifacts/*)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that broke it: ${kept}")
endif()
