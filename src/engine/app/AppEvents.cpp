/*
 * Folds window, app and quit events into a background flag and a quit flag, each of which guards
 * its handler against repeats. HandleEvent sorts the events, and RequestQuit is also open to
 * direct calls. The flags and handlers share one state object, while a stop signal sets a separate
 * flag that QuitRequested reads alongside.
 */
#include "engine/app/AppEvents.h"

#include <csignal>
#include <utility>

namespace engine {

namespace {

struct State {
    std::function<void()> onPause;
    std::function<void()> onQuit;
    bool background = false;
    bool quit = false;
};

State& S() {
    static State state;
    return state;
}

// Set by SIGINT or SIGTERM; the only thing the handler touches.
volatile std::sig_atomic_t stopSignalled = 0;

void OnStopSignal(int signal) {
    stopSignalled = 1;
    std::signal(signal, SIG_DFL);  // a second one ends the program at once
}

void EnterBackground() {
    // Minimising can bring both a minimised and a focus-lost event; the second returns here. The
    // flag is set before the handler runs, so a background event raised inside the handler returns
    // too.
    if (S().background) return;
    S().background = true;
    if (S().onPause) S().onPause();
}

void EnterForeground() {
    // No handler runs on the way back; clearing the flag lets the next move to the background call
    // onPause again.
    S().background = false;
}

void OnWindowEvent(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            EnterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            EnterForeground();
            break;
        default:
            break;
    }
}

}  // namespace

void AppEvents::SetPauseHandler(std::function<void()> handler) {
    S().onPause = std::move(handler);
}

void AppEvents::SetQuitHandler(std::function<void()> handler) {
    S().onQuit = std::move(handler);
}

void AppEvents::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            OnWindowEvent(event.window.event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            EnterBackground();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            EnterForeground();
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            RequestQuit();
            break;
        default:
            break;
    }
}

void AppEvents::RequestQuit() {
    if (S().quit) return;
    S().quit = true;
    // A signal leaves `quit` false, so the first RequestQuit after it still gets here and runs the
    // handler.
    if (S().onQuit) S().onQuit();
}

bool AppEvents::QuitRequested() {
    return S().quit || stopSignalled != 0;
}

void AppEvents::CatchStopSignals() {
    // A script's background job ignores Ctrl+C from its terminal, and keeps ignoring it.
    if (std::signal(SIGINT, OnStopSignal) == SIG_IGN) std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, OnStopSignal);
}

bool AppEvents::inBackground() {
    return S().background;
}

void AppEvents::Reset() {
    S() = State{};
}

}  // namespace engine
