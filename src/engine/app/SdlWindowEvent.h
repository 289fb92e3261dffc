#pragma once
// The engine's side of a WindowEvent: from and to the window system's own event. Only the event
// pump uses it; the rest of the game sees WindowEvent alone.

#include <SDL_events.h>

#include <optional>

#include "engine/app/WindowEvent.h"

namespace engine {

// None for an event that changes nothing in the game.
std::optional<WindowEvent> FromSdlEvent(const SDL_Event& event);
SDL_Event ToSdlEvent(const WindowEvent& event);

}  // namespace engine
