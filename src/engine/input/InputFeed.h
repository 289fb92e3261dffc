#pragma once
// Where the window system's events enter the input state that engine/input/Input.h reads. The
// event pump hands each event here (tests do too, with events built by hand). Engine-only.

#include <SDL_events.h>

namespace engine::InputFeed {

void HandleEvent(const SDL_Event& event);

}  // namespace engine::InputFeed
