# The balance report end to end, kept short: one seed of three talent set-ups for both characters,
# with the bot standing still so that the battle priest's first run ends within a minute. Each session stops after
# its first run; the table must list every character and set-up, and the picture must be a PNG.
# Called by CTest with -DSOURCE=<repository> -DBUILD=<build dir> -DOUT=<dir>.
file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND bash ${SOURCE}/scripts/balance.sh --runs 1 --seconds 120 --jobs 2 --idle-bot --no-build
          --build ${BUILD} --configs fresh,all,life --out ${OUT}
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "balance.sh exited with ${code}:\n${output}\n${errors}")
endif()
file(READ ${OUT}/balance.md table)
# A hero standing still may last longer than its session; it counts as unfinished.
foreach(row "| Battle Priest | idle | fresh save | 1" "| Battle Priest | idle | all talents | 1"
            "| Battle Priest | idle | Life | 1" "| Shaman | idle | fresh save | 1" "| Shaman | idle | all talents | 1"
            "| Shaman | idle | Life | 1" "| Battle Priest, idle: survives 30 s or more (median) |")
  string(FIND "${table}" "${row}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no row '${row}' in the table:\n${table}")
  endif()
endforeach()
string(FIND "${output}" "${table}" printed)
if(printed EQUAL -1)
  message(FATAL_ERROR "the table was not printed:\n${output}")
endif()
# The session ended with its first run, before its 120 seconds.
file(READ ${OUT}/runs/fresh/idle/battle-priest-1.json report)
string(JSON runs LENGTH "${report}" runs)
string(JSON seconds GET "${report}" seconds)
if(NOT runs EQUAL 1 OR seconds GREATER 119)
  message(FATAL_ERROR "the session went on after its first run: ${runs} runs in ${seconds} s")
endif()
file(READ ${OUT}/balance.png head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "balance.png is not a PNG (${head})")
endif()
message(STATUS "balance report: ${OUT}/balance.md, ${OUT}/balance.png")
