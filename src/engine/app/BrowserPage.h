#pragma once
// The game's life inside a web page (the browser build only).
//
//   engine::BrowserPage::WatchVisibility();               // a hidden page counts as a lost focus
//   engine::BrowserPage::RunFrames([] { return Frame(); }, [] { Done(); });
//
// RunFrames hands the frames to the browser, one for each frame the display shows (its animation
// frames, at whatever rate the display runs), and never returns: the function that calls it loses
// its stack frame, so what the frames use must live on the heap. When `frame` says false the loop
// stops and `done` runs once.
//
// A page that goes to another tab or a locked phone raises the same app event as a window losing
// its focus, at once (a hidden page gets no animation frames); showing it again is a focus
// regained.

#include <functional>
#include <string>

namespace engine {

class BrowserPage {
public:
    static void WatchVisibility();
    [[noreturn]] static void RunFrames(std::function<bool()> frame, std::function<void()> done);
    // The browser downloads `bytes` as a file called `name`.
    static void Download(const std::string& name, const std::string& bytes);
};

}  // namespace engine
