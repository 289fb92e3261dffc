/*
 * Translates the engine's key and pad button names to SDL codes and back. Each table serves both
 * directions through a linear search, so a name and its code are paired in one place. A lookup
 * without a match gives SDL's unknown or invalid value in one direction and an empty optional in
 * the other.
 */
#include "engine/input/SdlInputCodes.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// The first match wins, so a name or code listed twice would hide the later row from one of the
// searches.
constexpr std::array kKeys{
    std::pair{NamedKey::Enter, SDLK_RETURN},      std::pair{NamedKey::KeypadEnter, SDLK_KP_ENTER},
    std::pair{NamedKey::Space, SDLK_SPACE},       std::pair{NamedKey::Escape, SDLK_ESCAPE},
    std::pair{NamedKey::PhoneBack, SDLK_AC_BACK}, std::pair{NamedKey::F3, SDLK_F3},
    std::pair{NamedKey::F11, SDLK_F11},           std::pair{NamedKey::F12, SDLK_F12},
};

constexpr std::array kButtons{
    std::pair{PadButton::A, SDL_CONTROLLER_BUTTON_A},
    std::pair{PadButton::B, SDL_CONTROLLER_BUTTON_B},
    std::pair{PadButton::Back, SDL_CONTROLLER_BUTTON_BACK},
    std::pair{PadButton::Start, SDL_CONTROLLER_BUTTON_START},
    std::pair{PadButton::DPadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
    std::pair{PadButton::DPadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    std::pair{PadButton::DPadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    std::pair{PadButton::DPadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};
}  // namespace

SDL_Keycode SdlKeycode(NamedKey key) {
    for (const auto& [named, code] : kKeys)
        if (named == key) return code;
    return SDLK_UNKNOWN;
}

SDL_GameControllerButton SdlButton(PadButton button) {
    for (const auto& [named, code] : kButtons)
        if (named == button) return code;
    return SDL_CONTROLLER_BUTTON_INVALID;
}

std::optional<NamedKey> NamedKeyOf(SDL_Keycode code) {
    for (const auto& [named, sdl] : kKeys)
        if (sdl == code) return named;
    return std::nullopt;
}

// Takes a plain int because SDL's button events carry the button as a small integer rather than as
// the enum.
std::optional<PadButton> PadButtonOf(int button) {
    for (const auto& [named, sdl] : kButtons)
        if (sdl == button) return named;
    return std::nullopt;
}

}  // namespace engine
