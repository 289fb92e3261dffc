#pragma once
// A game controller made by SDL itself (a virtual joystick of the controller type), so that a test
// drives the same path a real pad takes: SDL's controller mapping, its events, Input.
//
//   VirtualPad pad;                                  // SDL's controller subsystem is up meanwhile
//   pad.Button(SDL_CONTROLLER_BUTTON_A, true);       // seen at the next SDL_PollEvent
//   pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/input/Input.h"

class VirtualPad {
public:
    VirtualPad() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            throw std::runtime_error(std::string("no controller subsystem: ") + SDL_GetError());
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = device_ >= 0 ? SDL_JoystickOpen(device_) : nullptr;
        if (!joystick_) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    }
    ~VirtualPad() {
        engine::Input::Reset();  // closes the controller Input opened on it
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(device_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }

private:
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};
