# The browser build's page: build/web/index.html with its script, the wasm and the packed data
# (the assets, the fonts at the paths the game looks them up).

# Static installs name their targets -static only.
foreach(lib SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

set(GAME_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page and its files go")
# Host tools, not libraries of the target: found outside the library prefix.
find_program(PYFTSUBSET pyftsubset REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(PYTHON3 python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# The Japanese font, cut down to the characters the game's texts use.
set(WEB_FONT_DIR "${CMAKE_BINARY_DIR}/web-fonts")
set(WEB_GOTHIC "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")
file(GLOB_RECURSE WEB_TEXT_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*.json"
     "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
add_custom_command(
  OUTPUT "${WEB_FONT_DIR}/ipag.ttf"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${WEB_FONT_DIR}"
  COMMAND "${PYTHON3}" "${CMAKE_SOURCE_DIR}/web/collect-glyphs.py" "${WEB_FONT_DIR}/glyphs.txt"
          "${CMAKE_SOURCE_DIR}/assets" "${CMAKE_SOURCE_DIR}/src"
  COMMAND "${PYFTSUBSET}" "${WEB_GOTHIC}" "--text-file=${WEB_FONT_DIR}/glyphs.txt"
          "--output-file=${WEB_FONT_DIR}/ipag.ttf" --no-hinting
  DEPENDS ${WEB_TEXT_SOURCES} "${CMAKE_SOURCE_DIR}/web/collect-glyphs.py"
  COMMENT "Cutting the Japanese font down to the game's characters")
add_custom_target(web_fonts DEPENDS "${WEB_FONT_DIR}/ipag.ttf")
add_dependencies(game web_fonts)

set(WEB_DEJAVU "/usr/share/fonts/truetype/dejavu")
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET game APPEND PROPERTY LINK_DEPENDS ${WEB_ASSET_FILES}
             "${CMAKE_SOURCE_DIR}/web/shell.html" "${CMAKE_SOURCE_DIR}/web/page.js"
             "${CMAKE_SOURCE_DIR}/web/library-pixel-ratio.js")
set_target_properties(game PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                      RUNTIME_OUTPUT_DIRECTORY "${GAME_WEB_OUTPUT_DIR}")
target_link_options(game PRIVATE
  "--shell-file=${CMAKE_SOURCE_DIR}/web/shell.html"
  "--pre-js=${CMAKE_SOURCE_DIR}/web/page.js"
  "--js-library=${CMAKE_SOURCE_DIR}/web/library-pixel-ratio.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${WEB_DEJAVU}/DejaVuSans.ttf@${WEB_DEJAVU}/DejaVuSans.ttf"
  "SHELL:--preload-file ${WEB_DEJAVU}/DejaVuSans-Bold.ttf@${WEB_DEJAVU}/DejaVuSans-Bold.ttf"
  "SHELL:--preload-file ${WEB_FONT_DIR}/ipag.ttf@${WEB_GOTHIC}"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=[FS,callMain]
  # SDL's sound resumes the page's audio on the first tap with these; they are not linked in
  # otherwise. (A file, since their names start with '$'.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json")

# Installable: the web app manifest and its icons (the desktop icon's maker, run by Node on the
# host's files), and the service worker that keeps the page's files for offline play. The worker
# lists the files and is named after their contents.
# One file, the wasm inside: this compiler version would fetch() a separate one, which Node cannot
# do from a path.
target_link_options(make_icon PRIVATE -sNODERAWFS=1 -sSINGLE_FILE=1)
find_program(NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(WEB_ICON_DIR "${GAME_WEB_OUTPUT_DIR}/icons")
set(WEB_PAGE_FILES "${GAME_WEB_OUTPUT_DIR}/manifest.webmanifest")
add_custom_command(OUTPUT "${GAME_WEB_OUTPUT_DIR}/manifest.webmanifest"
                   COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest"
                           "${GAME_WEB_OUTPUT_DIR}/manifest.webmanifest"
                   DEPENDS "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" VERBATIM)
foreach(size 192 512)
  foreach(kind icon icon-maskable)
    set(icon "${WEB_ICON_DIR}/${kind}-${size}.png")
    set(maskable "")
    if(kind STREQUAL "icon-maskable")
      set(maskable "--maskable")
    endif()
    add_custom_command(OUTPUT "${icon}"
                       COMMAND "${CMAKE_COMMAND}" -E make_directory "${WEB_ICON_DIR}"
                       COMMAND "${NODE}" "$<TARGET_FILE:make_icon>" "${CMAKE_SOURCE_DIR}/assets" ${size} "${icon}" ${maskable}
                       COMMAND "${PYTHON3}" "${CMAKE_SOURCE_DIR}/web/compress-png.py" "${icon}"
                       DEPENDS make_icon "${CMAKE_SOURCE_DIR}/web/compress-png.py" "${CMAKE_SOURCE_DIR}/assets/palette.txt"
                               "${CMAKE_SOURCE_DIR}/assets/sprites/title_hero.txt" VERBATIM)
    list(APPEND WEB_PAGE_FILES "${icon}")
  endforeach()
endforeach()
add_custom_target(web_page_files DEPENDS ${WEB_PAGE_FILES})
# The whole page (scripts/build-web.sh builds this target): the game, the files above and the
# worker, written again at every build (it only reads the files and hashes them).
add_custom_target(web_page ALL
                  COMMAND "${PYTHON3}" "${CMAKE_SOURCE_DIR}/web/make-service-worker.py"
                          "${CMAKE_SOURCE_DIR}/web/service-worker.js" "${GAME_WEB_OUTPUT_DIR}"
                  COMMENT "Writing the service worker for this build" VERBATIM)
add_dependencies(web_page game web_page_files)
