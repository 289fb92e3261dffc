#include "engine/app/EventPump.h"

#include <SDL.h>

#include "engine/app/AppEvents.h"
#include "engine/app/SplashScreen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
void ReadAppKey(const SDL_Event& event, AppKeys& keys) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    if (event.key.keysym.sym == SDLK_F11) keys.toggleFullscreen = true;
    if (event.key.keysym.sym == SDLK_F12) keys.screenshot = true;
    if (event.key.keysym.sym == SDLK_F3) keys.toggleStats = true;
}
}  // namespace

AppKeys EventPump::Drain(UiSystem& ui) {
    AppKeys keys;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        AppEvents::HandleEvent(event);
        Input::HandleEvent(event);
        ReadAppKey(event, keys);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Whatever is held now is let go somewhere the game never hears of.
            Input::ReleaseHeld();
            ui.CancelPress();
        }
        if (!SplashScreen::IsFinished()) {
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) SplashScreen::Skip();
            continue;
        }
        ui.HandleEvent(event);
    }
    return keys;
}

}  // namespace engine
