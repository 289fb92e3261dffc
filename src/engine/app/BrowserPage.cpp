#ifdef __EMSCRIPTEN__
#include "engine/app/BrowserPage.h"

#include <SDL_events.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "engine/app/AppEvents.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {

// 0: on the display's own clock (requestAnimationFrame), whatever its rate. The scene steps its
// physics on its fixed step and its updates on the real time between frames, so a 90 Hz or 120 Hz
// display plays at the speed a 60 Hz one does.
constexpr int kOnTheDisplay = 0;

struct Frames {
    std::function<bool()> frame;
    std::function<void()> done;
};

void RunOneFrame(void* data) {
    auto* frames = static_cast<Frames*>(data);
    if (frames->frame()) return;
    emscripten_cancel_main_loop();
    // done lives inside frames, so it must run before the delete.
    frames->done();
    delete frames;
}

// A link to the bytes, clicked: the browser saves them as a file of that name.
EM_JS(void, DownloadBytes, (const char* name, const char* bytes, size_t size), {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: "application/octet-stream"});
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
});

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* change, void*) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change->hidden ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    Log::Info(change->hidden ? "page hidden: the game goes to the background" : "page shown again");
    AppEvents::HandleEvent(event);
    return EM_FALSE;
}

}  // namespace

void BrowserPage::WatchVisibility() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
}

void BrowserPage::Download(const std::string& name, const std::string& bytes) {
    DownloadBytes(name.c_str(), bytes.data(), bytes.size());
}

void BrowserPage::RunFrames(std::function<bool()> frame, std::function<void()> done) {
    auto* frames = new Frames{std::move(frame), std::move(done)};
    emscripten_set_main_loop_arg(RunOneFrame, frames, kOnTheDisplay, 1);
    __builtin_unreachable();
}

}  // namespace engine
#endif
