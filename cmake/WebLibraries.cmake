# The browser build (Emscripten): the libraries come as static builds from one prefix
# (scripts/build-web-libs.sh), given as CMAKE_FIND_ROOT_PATH.

# The packed asset folder inside the page's file system.
set(GAME_ASSET_DIR "/assets")

# SDL2_image is built with its own image codecs, yet its package file still asks for the JPEG and
# PNG libraries; empty targets of those names stand in for them.
foreach(codec JPEG PNG)
  if(NOT TARGET ${codec}::${codec})
    add_library(${codec}::${codec} INTERFACE IMPORTED)
  endif()
endforeach()

# Exceptions are caught in the game (bad files, bad saves): they must be on when compiling too.
# The wasm's own exceptions: the JavaScript-based ones wrap every call that may throw in a call out
# to JavaScript and back, which costs the game's update time and the wasm's size.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Its standard library has coroutines only as <experimental/coroutine>, which the compiler warns of.
add_compile_options(-Wno-deprecated-experimental-coroutine)
