# Odd values on the command line: each case must stop with a non-zero status and a message that
# says what was wrong (GAME: the game binary).
set(cases
    "--seconds nan|number of seconds"
    "--seconds inf|number of seconds"
    "--seconds -1|number of seconds"
    "--screenshot-at nan|number of seconds"
    "--ads fail:-|fill, silent or fail:CODE"
    "--ads fail:1-2|fill, silent or fail:CODE"
    "--autoplay --bot expert|--bot"
    "--autoplay --idle-bot --bot casual|excludes"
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
  execute_process(COMMAND ${GAME} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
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
if(failures)
  message(FATAL_ERROR "odd command lines not refused clearly:${failures}")
endif()
