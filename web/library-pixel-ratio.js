// SDL sizes the canvas's backing store as its CSS size times the "device pixel ratio" it asks for
// here. The page answers with its own ratio (Module.canvasPixelRatio, web/page.js): the game's own
// resolution times a whole factor, rather than the display's full density.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return Module.canvasPixelRatio();
  },
});
