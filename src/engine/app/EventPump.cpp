/*
 * Empties SDL's queue and passes each event to the listener, the app events, the input feed and
 * the app keys, then to the UI unless the splash still shows. Dispatch turns a WindowEvent back
 * into an SDL event and joins the same path. DrainWatching bypasses that path.
 */
#include "engine/app/EventPump.h"

#include <SDL.h>

#include "engine/app/AppEvents.h"
#include "engine/app/SdlWindowEvent.h"
#include "engine/app/SplashScreen.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/SdlInputCodes.h"
#include "engine/ui/UiSystem.h"

#include <optional>
#include <utility>

namespace engine {

namespace {
std::function<void(const WindowEvent&)>& Listener() {
    static std::function<void(const WindowEvent&)> listener;
    return listener;
}

void Tell(const SDL_Event& event) {
    if (!Listener()) return;
    if (std::optional<WindowEvent> kept = FromSdlEvent(event)) Listener()(*kept);
}

bool IsPointerEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        default:
            return false;
    }
}

void ReadAppKey(const SDL_Event& event, AppKeys& keys) {
    // Key repeats are dropped, or holding F11 would flip fullscreen again and again.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    if (event.key.keysym.sym == SdlKeycode(NamedKey::F11)) keys.toggleFullscreen = true;
    if (event.key.keysym.sym == SdlKeycode(NamedKey::F12)) keys.screenshot = true;
    if (event.key.keysym.sym == SdlKeycode(NamedKey::F3)) keys.toggleStats = true;
    // The SDL codes of 1 to 9 are consecutive: key 3 gives 51 - 49 + 1 = 3. A later digit in the
    // same drain overwrites it.
    if (event.key.keysym.sym >= SDLK_1 && event.key.keysym.sym <= SDLK_9)
        keys.digit = static_cast<int>(event.key.keysym.sym - SDLK_1) + 1;
}

void DispatchSdl(const SDL_Event& event, UiSystem& ui, AppKeys& keys) {
    // Told before anything acts on it. Pointer events are held back here, since a listener at the
    // UI would otherwise get them twice.
    if (!IsPointerEvent(event)) Tell(event);
    AppEvents::HandleEvent(event);
    InputFeed::HandleEvent(event);
    ReadAppKey(event, keys);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Whatever is held now is let go somewhere the game never hears of.
        Input::ReleaseHeld();
        ui.CancelPress();
    }
    if (!SplashScreen::IsFinished()) {
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
            Tell(event);
            SplashScreen::Skip();
        }
        // Nothing reaches the UI during the splash, so the skipping press cannot also click what
        // lies beneath. Later events of the same drain do go through, as Skip has finished the
        // splash.
        return;
    }
    ui.HandleEvent(event);
}
}  // namespace

AppKeys EventPump::Drain(UiSystem& ui) {
    AppKeys keys;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        DispatchSdl(event, ui, keys);
    return keys;
}

AppKeys EventPump::DrainWatching() {
    AppKeys keys;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // RequestQuit is called directly, so losing focus here neither runs the pause handler nor
        // releases input.
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) AppEvents::RequestQuit();
        ReadAppKey(event, keys);
    }
    return keys;
}

void EventPump::Dispatch(const WindowEvent& event, UiSystem& ui, AppKeys& keys) {
    // `keys` is added to, not cleared, so one AppKeys can gather several calls.
    DispatchSdl(ToSdlEvent(event), ui, keys);
}

void EventPump::SetListener(std::function<void(const WindowEvent&)> listener) {
    Listener() = std::move(listener);
}

}  // namespace engine
