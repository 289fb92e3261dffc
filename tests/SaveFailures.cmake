# Saves and save traces that cannot be written: each session must end with a non-zero status and a
# plain message saying so (GAME: the game binary, OUT: a scratch folder). A full disk and a
# read-only file system are made in a mount namespace of their own where the system allows it (as
# root); elsewhere those cases are skipped.
set(work "${OUT}/save-failures")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/trace-folder")
file(WRITE "${work}/a-file" "not a folder")
file(CREATE_LINK "loop" "${work}/loop" SYMBOLIC)
string(REPEAT "n" 300 long)
set(kept "progress was not kept")
set(trace "save trace is incomplete")
set(failures "")

# Runs a short headless session with ARGN; it must fail and say `message`.
function(expect_failure message)
  execute_process(COMMAND ${GAME} --headless --seconds 0.1 ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0 OR NOT "${out}${err}" MATCHES "${message}")
    set(failures "${failures}\n  ${ARGN}: status ${status}, no \"${message}\" in: ${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

expect_failure("${kept}" --save-dir "${work}/a-file")
expect_failure("${kept}" --save-dir "${work}/loop/save")
expect_failure("${kept}" --save-dir "${work}/${long}")
expect_failure("${kept}" --save-dir /dev/full)
expect_failure("${trace}" --save-dir "${work}/ok" --save-trace /dev/full)
expect_failure("${trace}" --save-dir "${work}/ok" --save-trace "${work}/trace-folder")
expect_failure("${trace}" --save-dir "${work}/ok" --save-trace "${work}/missing/trace")
# An empty argument does not survive a list, so this one is spelt out.
execute_process(COMMAND ${GAME} --headless --seconds 0.1 --save-trace "" RESULT_VARIABLE status ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "expected a file name")
  string(APPEND failures "\n  --save-trace '': status ${status}: ${err}")
endif()

# A full disk, then the same folder read-only, for the save and for the trace.
file(MAKE_DIRECTORY "${work}/mnt")
set(script "mount -t tmpfs -o size=64k tmpfs '${work}/mnt' || exit 77
dd if=/dev/zero of='${work}/mnt/fill' bs=4k 2>/dev/null
'${GAME}' --headless --seconds 0.1 --save-dir '${work}/mnt/save' 2>&1 && exit 10
umount '${work}/mnt' && mount -t tmpfs -o ro tmpfs '${work}/mnt' || exit 77
'${GAME}' --headless --seconds 0.1 --save-dir '${work}/mnt/save' 2>&1 && exit 11
'${GAME}' --headless --seconds 0.1 --save-dir '${work}/ok' --save-trace '${work}/mnt/trace' 2>&1 && exit 12
exit 0")
execute_process(COMMAND unshare -m sh -c "${script}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  foreach(reason "No space left on device" "Read-only file system" "open the save trace")
    string(FIND "${out}" "${reason}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n  no \"${reason}\" in: ${out}")
    endif()
  endforeach()
elseif(status GREATER_EQUAL 10 AND status LESS_EQUAL 12)
  string(APPEND failures "\n  a save or trace on a full or read-only file system exited 0: ${out}")
else()
  message(STATUS "no mount namespace here (${err}): the full-disk and read-only cases are skipped")
endif()

if(failures)
  message(FATAL_ERROR "saves that could not be written were not reported:${failures}")
endif()
file(REMOVE_RECURSE "${work}")
