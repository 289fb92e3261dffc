# Runs the game twice per bot profile, headless, with the same seed and the bot's same inputs, and
# fails unless both runs of a profile end in the same state, and unless the profiles end in
# different states (each plays its own way). Called by CTest with -DGAME=<path to the game> -DOUT=<dir>.
set(hashes "")
foreach(profile skilled casual)
  foreach(run a b)
    execute_process(
      COMMAND ${GAME} --headless --seconds 20 --seed 11 --autoplay --bot ${profile}
              --report ${OUT}/same-seed-${profile}-${run}.json
      RESULT_VARIABLE code OUTPUT_QUIET)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "${profile} run ${run} exited with ${code}")
    endif()
    file(READ ${OUT}/same-seed-${profile}-${run}.json report_${run})
    string(REGEX MATCH "\"stateHash\": \"[0-9a-f]+\"" hash_${run} "${report_${run}}")
  endforeach()
  if(hash_a STREQUAL "")
    message(FATAL_ERROR "the report has no state hash")
  endif()
  if(NOT hash_a STREQUAL hash_b)
    message(FATAL_ERROR "${profile}: same seed, different runs: ${hash_a} vs ${hash_b}")
  endif()
  list(FIND hashes "${hash_a}" seen)
  if(NOT seen EQUAL -1)
    message(FATAL_ERROR "${profile} ended where another profile did: ${hash_a}")
  endif()
  list(APPEND hashes "${hash_a}")
  message(STATUS "${profile}: both runs ended in ${hash_a}")
endforeach()
