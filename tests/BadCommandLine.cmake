# Odd values on the command line: each case must stop with a non-zero status and a message that
# says what was wrong. Called by CTest with -DGAME=<the game> -DASSETS=<its assets> -DOUT=<dir>.
set(partial ${OUT}/partial-assets)
set(damaged ${OUT}/damaged-assets)
file(REMOVE_RECURSE ${partial} ${damaged} ${OUT}/partial-sounds)
file(COPY ${ASSETS}/palette.txt DESTINATION ${partial})
file(COPY ${ASSETS}/ DESTINATION ${damaged})
file(WRITE ${damaged}/scene/settings.json "{ \"sliders\": ")
set(bad_sounds ${OUT}/bad-sounds-assets)
file(REMOVE_RECURSE ${bad_sounds})
file(COPY ${ASSETS}/ DESTINATION ${bad_sounds})
file(WRITE ${bad_sounds}/audio/sounds.json "{\"effects\": 3}")
set(cases
    "--seconds nan|number of seconds"
    "--seconds inf|number of seconds"
    "--seconds -1|number of seconds"
    "--seconds 1e30|number of seconds from 0 to 1000000000"
    "--monkey 99999999999999999999999|from 1 to 1000000000"
    "--monkey 0|from 1 to 1000000000"
    "--runs 0|from 1 to 1000000"
    "--runs 1.5|from 1 to 1000000"
    "--seed -1|from 0 to 18446744073709551615"
    "--seed 99999999999999999999999|from 0 to 18446744073709551615"
    "--seed 18446744073709551616|from 0 to 18446744073709551615"
    "--seed 0x10|from 0 to 18446744073709551615"
    "--idle-bot|--idle-bot requires --autoplay"
    "--screenshot-at 3|--screenshot-at requires --screenshot"
    "--replay-speed 2|--replay-speed requires --replay"
    "--replay x.rec --replay-speed 3|not in {1,2,4,8}"
    "--headless --seconds 0.1 --assets ${partial}|not the game's assets"
    "--write-sounds ${OUT}/partial-sounds --assets ${partial}|not the game's assets"
    "--write-sounds ${OUT}/partial-sounds --assets ${bad_sounds}|nothing written"
    "--screenshot-at nan|number of seconds"
    "--ads fail:-|fill, silent or fail:CODE"
    "--ads fail:1-2|fill, silent or fail:CODE"
    "--showcase crowd|crowd N"
    "--showcase crowd 0|crowd N"
    "--showcase crowd 20001|crowd N"
    "--showcase crowd 1.5|crowd N"
    "--showcase crew 10|crowd N"
    "--autoplay --bot expert|--bot"
    "--autoplay --idle-bot --bot casual|excludes"
    "--headless --bot casual|requires --autoplay"
    "--headless --seconds 0.1 --screenshot /dev/full|could not write the screenshot"
    "--headless --seconds 0.1 --report /dev/full|could not write the report"
    "--headless --seconds 0.1 --screenshot /nonexistent-folder/x.png|could not write the screenshot")
set(failures "")
foreach(case IN LISTS cases)
  # Each case is "ARGS|MESSAGE".
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} line)
  separate_arguments(args UNIX_COMMAND "${line}")
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 message)
  execute_process(COMMAND ${GAME} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(status EQUAL 0)
    string(APPEND failures "\n  ${line}: exit status 0")
  endif()
  string(FIND "${out}${err}" "${message}" at)
  if(at EQUAL -1)
    string(APPEND failures "\n  ${line}: no \"${message}\" in: ${out}${err}")
  endif()
  if("${out}${err}" MATCHES "179769313486")
    string(APPEND failures "\n  ${line}: the message shows the largest double")
  endif()
endforeach()
# An empty file name (a list cannot carry an empty argument, so these two go one by one).
foreach(option --record --replay)
  execute_process(COMMAND ${GAME} ${option} "" RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
  if(status EQUAL 0 OR NOT err MATCHES "expected a file name")
    string(APPEND failures "\n  ${option} '': status ${status}: ${err}")
  endif()
endforeach()
if(EXISTS ${OUT}/partial-sounds)
  string(APPEND failures "\n  --write-sounds with a bad asset folder made its folder")
endif()

# A damaged scene is refused before the game starts, and the player's save (its settings above
# all) stays as it was.
set(saved ${OUT}/damaged-assets-save)
file(REMOVE_RECURSE ${saved})
set(settings "{\"BGMSlider\": 0.25, \"CameraSlider\": 0.5, \"Coin\": 70.0, \"SESlider\": 0.75}")
file(WRITE ${saved}/save.json "${settings}")
foreach(view --headless "")
  execute_process(COMMAND ${GAME} ${view} --seconds 0.5 --assets ${damaged} --save-dir ${saved}
                  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
  file(READ ${saved}/save.json after)
  if(status EQUAL 0 OR NOT err MATCHES "are damaged" OR NOT after STREQUAL settings)
    string(APPEND failures "\n  a damaged scene (${view}): status ${status}, save now ${after}: ${err}")
  endif()
endforeach()

# The monkey stops when its seconds are up, however many presses it was asked for.
execute_process(COMMAND ${GAME} --headless --monkey 100000000 --seconds 1 --report -
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_QUIET TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT out MATCHES "\"frames\": 60,")
  string(APPEND failures "\n  --monkey with --seconds 1: status ${status}, report ${out}")
endif()

if(failures)
  message(FATAL_ERROR "odd command lines not refused clearly:${failures}")
endif()
