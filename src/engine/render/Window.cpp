/*
 * Ties one SDL window to one start of SDL's video subsystem, so that both end with the object.
 * Creation goes through a factory that logs SDL's message and returns null when SDL refuses. The
 * fullscreen state is asked of SDL, not kept here.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/scene/Log.h"

namespace engine {

namespace {
// In a web page the canvas draws at the display's own density (sharp on phones); desktop windows
// keep their plain pixels.
#ifdef __EMSCRIPTEN__
constexpr Uint32 kDensityFlags = SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kDensityFlags = 0;
#endif
}  // namespace

std::unique_ptr<Window> Window::Create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | kDensityFlags);
    if (!window) {
        Log::Warning(std::string("cannot open the window: ") + SDL_GetError());
        // Undoes the start above, as no Window exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() {
    // The window goes first, while the video subsystem it belongs to still runs.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

bool Window::fullscreen() const {
    // The desktop flag includes SDL's plain fullscreen bit, so either mode counts as fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
}

}  // namespace engine
