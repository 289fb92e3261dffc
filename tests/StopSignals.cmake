# Ctrl+C (SIGINT) and SIGTERM end a session as closing its window does: status 0, the quit save
# made, the report written and the recording ended, so that it replays to its hash. Headless and in
# a window (SDL's dummy driver). A session that dies (SIGSEGV) leaves a recording ending in
# "crashed" that replays up to its death. Called by CTest with -DGAME=<the game> -DOUT=<dir>.
find_program(BASH bash REQUIRED)
# Plays in the background with job control on (so that the game gets Ctrl+C as a foreground one
# does) and sends the signal once the session has played 200 frames (at most 60 s later).
set(signalled_session [[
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
  wait "$game"]])

function(signal_session signal view)
  set(dir ${OUT}/stop-signal-${signal}${view})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${BASH} -c "${signalled_session}" stop ${GAME} "${view}" ${dir} ${signal}
                  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 120)
  set(trace "")
  if(EXISTS ${dir}/trace)
    file(READ ${dir}/trace trace)
  endif()
  execute_process(COMMAND ${GAME} --replay ${dir}/run.rec --headless RESULT_VARIABLE replayed ERROR_VARIABLE said
                  OUTPUT_QUIET)
  set(dir ${dir} PARENT_SCOPE)
  set(status ${status} PARENT_SCOPE)
  set(trace "${trace}" PARENT_SCOPE)
  set(replayed ${replayed} PARENT_SCOPE)
  set(said "${err}${said}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(signal INT TERM)
  foreach(view --headless "")
    signal_session(${signal} "${view}")
    if(NOT status EQUAL 0 OR NOT trace MATCHES "end quit saved" OR NOT EXISTS ${dir}/run.json
       OR NOT replayed EQUAL 0)
      string(APPEND failures "\n  SIG${signal} ${view}: status ${status}, replay ${replayed}, trace '${trace}': ${said}")
    endif()
  endforeach()
endforeach()
signal_session(SEGV --headless)
file(READ ${dir}/run.rec recording)
if(status EQUAL 0 OR NOT recording MATCHES "\ncrashed [0-9a-f]+\n$" OR NOT replayed EQUAL 0
   OR NOT said MATCHES "before the recorded session died")
  string(APPEND failures "\n  SIGSEGV: status ${status}, replay ${replayed}: ${said}")
endif()
if(failures)
  message(FATAL_ERROR "a signal did not end the session cleanly:${failures}")
endif()
