# A bounded run of the random-press monkey: it must press PRESSES times with every invariant
# holding. SAVE (optional) is the save file it starts from. On a failure the monkey's recording
# stays in OUT for --replay. Called by CTest with -DGAME -DOUT -DSEED -DPRESSES -DADS [-DSAVE].
set(folder ${OUT}/monkey-${SEED})
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
if(DEFINED SAVE)
  file(WRITE ${folder}/save.json "${SAVE}")
endif()
execute_process(
  COMMAND ${GAME} --headless --monkey ${PRESSES} --seed ${SEED} --ads ${ADS} --save-dir ${folder}
          --record ${folder}/monkey.rec
  RESULT_VARIABLE code ERROR_VARIABLE said OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the monkey exited with ${code}: ${said}\nreplay: ${GAME} --replay ${folder}/monkey.rec")
endif()
message(STATUS "${said}")
