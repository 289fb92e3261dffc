#pragma once
// The engine's named keys and pad buttons against the window system's codes. Engine-only.

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <optional>

#include "engine/input/Input.h"

namespace engine {

SDL_Keycode SdlKeycode(NamedKey key);
SDL_GameControllerButton SdlButton(PadButton button);
// None for a key or button the game does not read by name.
std::optional<NamedKey> NamedKeyOf(SDL_Keycode code);
std::optional<PadButton> PadButtonOf(int button);

}  // namespace engine
