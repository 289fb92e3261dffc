# The headless demo's few lines (--summary, as ./play.sh runs it with no display): each run with
# its character, time, level, kills and coins, the same figures as the JSON report, and where the
# screenshot and the report went, with no JSON on the screen. Called with -DGAME -DOUT.
set(report ${OUT}/summary-report.json)
set(shot ${OUT}/summary-shot.png)
file(REMOVE ${report} ${shot})
execute_process(COMMAND ${GAME} --headless --autoplay battle-priest --idle-bot --seconds 120 --seed 6
                        --screenshot ${shot} --screenshot-at 5 --report ${report} --summary
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
file(READ ${report} json)
string(JSON runs LENGTH "${json}" runs)
string(JSON first GET "${json}" runs 0)
foreach(key level kills coinsEarned)
  string(JSON ${key} GET "${first}" ${key})
endforeach()
string(JSON state GET "${json}" state)
set(expected
    "^Played 2:00 of game time, ${runs} runs? finished:\n"
    "\n  run 1, the battle priest: survived [0-9]+:[0-5][0-9], level ${level}, ${kills} kills?, ${coinsEarned} coins?\n"
    "\nScreenshot: ${shot}\nReport \\(JSON\\): ${report}\n$")
if(state STREQUAL "run")
  list(APPEND expected "  run [0-9]+, the battle priest: [0-9]+:[0-5][0-9] so far, level [0-9]+")
endif()
foreach(pattern ${expected})
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "status ${code}; the summary does not match '${pattern}':\n${out}")
  endif()
endforeach()
if(NOT code EQUAL 0 OR out MATCHES "[{}]")
  message(FATAL_ERROR "status ${code}, or JSON on the screen:\n${out}")
endif()
message(STATUS "${out}")
