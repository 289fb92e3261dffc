# Runs the game twice, headless, with the same seed and the bot's same inputs, and fails unless
# both runs end in the same state. Called by CTest with -DGAME=<path to the game> -DOUT=<dir>.
foreach(run a b)
  execute_process(
    COMMAND ${GAME} --headless --seconds 20 --seed 11 --autoplay --report ${OUT}/same-seed-${run}.json
    RESULT_VARIABLE code OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${code}")
  endif()
  file(READ ${OUT}/same-seed-${run}.json report_${run})
  string(REGEX MATCH "\"stateHash\": \"[0-9a-f]+\"" hash_${run} "${report_${run}}")
endforeach()
if(hash_a STREQUAL "")
  message(FATAL_ERROR "the report has no state hash")
endif()
if(NOT hash_a STREQUAL hash_b)
  message(FATAL_ERROR "same seed, different runs: ${hash_a} vs ${hash_b}")
endif()
message(STATUS "both runs ended in ${hash_a}")
