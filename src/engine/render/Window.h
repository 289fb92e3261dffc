#pragma once
// The game's desktop or phone window: portrait by default, resizable, with a fullscreen toggle.
// Drawing goes through a Renderer made for it:
//
//   auto window = engine::Window::Create("Gemfield Vigil");       // null (logged) on failure
//   auto renderer = engine::Renderer::CreateForWindow(window->sdl());
//   window->ToggleFullscreen();                                   // F11
//
// The window is not high-DPI, so pointer coordinates and renderer output pixels agree. Creating
// one starts SDL's video subsystem; destroying it stops it again.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static std::unique_ptr<Window> Create(const std::string& title, int width = kDefaultWidth,
                                          int height = kDefaultHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    void SetTitle(const std::string& title);
    bool fullscreen() const;
    // Borderless fullscreen at the desktop's size, or back to the window as it was.
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
};

}  // namespace engine
