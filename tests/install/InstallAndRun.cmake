# Installs the build into a fresh prefix, starts the installed game the way its desktop entry
# does, from an unrelated folder, and shows that it reads the installed assets, not the build's.
#   cmake -DBUILD=<build dir> -DGAME=<built game> -DOUT=<scratch dir> -P InstallAndRun.cmake
set(prefix "${OUT}/prefix")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/elsewhere")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE code OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

set(assets "${prefix}/share/gemfield-vigil/assets")
foreach(file bin/gemfield-vigil share/gemfield-vigil/assets/palette.txt
             share/gemfield-vigil/assets/audio/sounds.json share/gemfield-vigil/assets/scene/game.json
             share/applications/gemfield-vigil.desktop share/icons/hicolor/64x64/apps/gemfield-vigil.png
             share/icons/hicolor/256x256/apps/gemfield-vigil.png)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ "${prefix}/share/icons/hicolor/256x256/apps/gemfield-vigil.png" png LIMIT 24 HEX)
if(NOT png MATCHES "^89504e470d0a1a0a0000000d4948445200000100")
  message(FATAL_ERROR "the 256 px icon is not a 256 px wide PNG: ${png}")
endif()

# The command the desktop starts.
file(STRINGS "${prefix}/share/applications/gemfield-vigil.desktop" exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=\"([^\"]*)\"$" "\\1" command "${exec}")
if(NOT command STREQUAL "${prefix}/bin/gemfield-vigil")
  message(FATAL_ERROR "the desktop entry starts '${exec}', not the installed game")
endif()
file(STRINGS "${prefix}/share/applications/gemfield-vigil.desktop" icon REGEX "^Icon=gemfield-vigil$")
if(NOT icon)
  message(FATAL_ERROR "the desktop entry names no gemfield-vigil icon")
endif()

function(run_game expect_code)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${OUT}/elsewhere" RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expect_code)
    message(FATAL_ERROR "${ARGN}: exit code ${code}, not ${expect_code}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_game(0 "${command}" --headless --seconds 12 --seed 7 --autoplay --report -)
if(NOT out MATCHES "\"state\": \"run\"")
  message(FATAL_ERROR "the installed game did not get into a run:\n${out}\n${err}")
endif()
if(err MATCHES "warning: ")
  message(FATAL_ERROR "the installed game warned:\n${err}")
endif()

# Spoil the installed sound file: the installed game, and the built one pointed there with
# --assets, must both complain about that very file.
file(WRITE "${assets}/audio/sounds.json" "not a sound file")
run_game(0 "${command}" --headless --seconds 1)
if(NOT err MATCHES "${assets}/audio/sounds.json")
  message(FATAL_ERROR "the installed game did not read its installed assets:\n${err}")
endif()
run_game(0 "${GAME}" --headless --seconds 1 --assets "${assets}")
if(NOT err MATCHES "${assets}/audio/sounds.json")
  message(FATAL_ERROR "--assets was not used:\n${err}")
endif()
run_game(2 "${GAME}" --headless --seconds 1 --assets "${OUT}/elsewhere")
file(REMOVE_RECURSE "${OUT}")
