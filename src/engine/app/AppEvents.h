#pragma once
// The app's life events, as they reach the game: going to the background and quitting.
//
//   engine::AppEvents::SetPauseHandler([&] { saveData.Save(); });
//   engine::AppEvents::SetQuitHandler([&] { saveData.Save(); });
//   while (SDL_PollEvent(&e)) engine::AppEvents::HandleEvent(e);
//   if (engine::AppEvents::QuitRequested()) break;
//
// Background: the window minimised or losing focus on a desktop, SDL's enter-background events on
// phones. The pause handler runs once per move to the background, however many of these events
// arrive; the app is back when its window is restored, shown or focused again, or SDL reports the
// foreground.
//
// Quit: SDL_QUIT, SDL_APP_TERMINATING, or RequestQuit from the game. The first one runs the quit
// handler (once) and QuitRequested stays true from then on.
//
// Once CatchStopSignals has run, SIGINT (Ctrl+C) and SIGTERM make QuitRequested true too, so the
// loop ends after its frame and the game quits as a closed window does (RequestQuit runs the quit
// handler then, outside the signal). A second signal ends the program at once.
//
// Handles plain SDL_Event values; no SDL_Init is needed (tests build the events by hand).

#include <SDL_events.h>

#include <functional>

namespace engine {

class AppEvents {
public:
    static void SetPauseHandler(std::function<void()> handler);
    static void SetQuitHandler(std::function<void()> handler);

    static void HandleEvent(const SDL_Event& event);
    static void RequestQuit();
    static bool QuitRequested();
    static void CatchStopSignals();
    static bool inBackground();

    // No handlers, in the foreground, no quit asked (tests).
    static void Reset();
};

}  // namespace engine
