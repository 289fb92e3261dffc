#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/scene/Log.h"

#if defined(GAME_SANITIZED) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace engine {

namespace {
// In a web page the canvas draws at the display's own density (sharp on phones); desktop windows
// keep their plain pixels.
#ifdef __EMSCRIPTEN__
constexpr Uint32 kDensityFlags = SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kDensityFlags = 0;
#endif

#if defined(GAME_SANITIZED) && defined(__linux__)
// The leak checker looks at memory once the program exits, after the display is closed. A GL
// driver unloaded with it ("*_dri.so", opened by the GL library) leaves what its own globals held
// looking leaked, under a module that no suppression can name: sanitizer builds keep the drivers.
void KeepGlDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->push_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepGlDriversLoaded() {}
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
    KeepGlDriversLoaded();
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
