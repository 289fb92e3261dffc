# Records a short autoplay session, replays it and fails unless the replay ends in the recorded
# state hash; then damaged recordings must be refused with a message and exit status 2, never a
# crash. Called by CTest with -DGAME=<path to the game> -DOUT=<dir>.
set(rec ${OUT}/record-replay.rec)
execute_process(
  COMMAND ${GAME} --headless --seconds 25 --seed 13 --autoplay --record ${rec} --report ${OUT}/recorded.json
  RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the recorded session exited with ${code}")
endif()
execute_process(COMMAND ${GAME} --replay ${rec} --report ${OUT}/replayed.json RESULT_VARIABLE code
                ERROR_VARIABLE said OUTPUT_QUIET)
foreach(run recorded replayed)
  file(READ ${OUT}/${run}.json report)
  string(REGEX MATCH "\"stateHash\": \"[0-9a-f]+\"" hash_${run} "${report}")
endforeach()
if(NOT code EQUAL 0 OR hash_recorded STREQUAL "" OR NOT hash_recorded STREQUAL hash_replayed)
  message(FATAL_ERROR "the replay exited with ${code} (${said}): ${hash_recorded} vs ${hash_replayed}")
endif()
message(STATUS "recorded and replayed: ${hash_recorded}")

# Damaged recordings: cut short, cut in the middle of a line, another version, not one at all,
# a bad value in a frame, an end that does not match.
file(READ ${rec} whole)
string(LENGTH "${whole}" size)
math(EXPR half "${size} / 2")
string(SUBSTRING "${whole}" 0 ${half} cut)
string(REGEX REPLACE "end [0-9]+ [0-9a-f]+\n$" "" no_end "${whole}")
string(REPLACE "gemfield-vigil-recording 1" "gemfield-vigil-recording 99" other_version "${whole}")
string(REGEX REPLACE "\nf [0-9a-f]+\n" "\nf 7fc00000\n" nan_step "${whole}")
string(REGEX REPLACE "\np b down" "\np b push" bad_call "${whole}")
string(REGEX REPLACE "end ([0-9]+)" "end 1\\1" bad_end "${whole}")
foreach(damage cut no_end other_version nan_step bad_call bad_end)
  file(WRITE ${OUT}/damaged-${damage}.rec "${${damage}}")
endforeach()
file(WRITE ${OUT}/damaged-garbage.rec "\x01\x02 not a recording\n")
file(WRITE ${OUT}/damaged-empty.rec "")
foreach(damage cut no_end other_version nan_step bad_call bad_end garbage empty missing)
  execute_process(COMMAND ${GAME} --replay ${OUT}/damaged-${damage}.rec RESULT_VARIABLE code
                  ERROR_VARIABLE said OUTPUT_QUIET)
  if(NOT code EQUAL 2 OR said STREQUAL "")
    message(FATAL_ERROR "the ${damage} recording gave exit ${code} and '${said}'")
  endif()
  message(STATUS "${damage}: ${said}")
endforeach()
