#pragma once
// Plays the button chime whenever its object is shown: put it on objects that appear together
// with the title buttons.

#include "engine/scene/Behaviour.h"

class TIttleButtonSE : public engine::Cloneable<TIttleButtonSE> {
protected:
    void OnEnable() override;
};
