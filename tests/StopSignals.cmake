# Ctrl+C (SIGINT) and SIGTERM end a session as closing its window does: status 0, the quit save
# made, the report written and the recording ended, so that it replays to its hash. Headless and in
# a window (SDL's dummy driver). Called by CTest with -DGAME=<the game> -DOUT=<dir>.
find_program(BASH bash REQUIRED)
set(failures "")
foreach(signal INT TERM)
  foreach(view --headless "")
    set(dir ${OUT}/stop-signal-${signal}${view})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    # Job control on, so that the game in the background gets Ctrl+C as a foreground one does.
    # The signal goes once the session has played 200 frames (at most 60 s later).
    execute_process(
      COMMAND ${BASH} -c [[
        set -m
        "$1" $2 --autoplay --seconds 100000 --save-dir "$3" --save-trace "$3/trace" \
             --record "$3/run.rec" --report "$3/run.json" &
        game=$!
        for _ in $(seq 300); do
          frames=$(grep -c '^f ' "$3/run.rec" 2>/dev/null)
          [ "${frames:-0}" -ge 200 ] && break
          sleep 0.2
        done
        kill -s "$4" "$game"
        wait "$game"]] stop ${GAME} "${view}" ${dir} ${signal}
      RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 120)
    set(trace "")
    if(EXISTS ${dir}/trace)
      file(READ ${dir}/trace trace)
    endif()
    if(NOT status EQUAL 0 OR NOT trace MATCHES "end quit saved" OR NOT EXISTS ${dir}/run.json)
      string(APPEND failures "\n  SIG${signal} ${view}: status ${status}, trace '${trace}': ${err}")
      continue()
    endif()
    execute_process(COMMAND ${GAME} --replay ${dir}/run.rec RESULT_VARIABLE status ERROR_VARIABLE err
                    OUTPUT_QUIET)
    if(NOT status EQUAL 0)
      string(APPEND failures "\n  SIG${signal} ${view}: its recording replays with ${status}: ${err}")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "a stop signal did not end the session cleanly:${failures}")
endif()
