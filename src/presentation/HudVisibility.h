#pragma once
// Keeps the battle HUD (the run's clock, the joystick, the hero's gauge, the item boxes) hidden
// while the title screen is open: the title, its character selection and its purse are drawn with
// the field showing through, and the HUD belongs to the run.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class HudVisibility : public engine::Cloneable<HudVisibility> {
public:
    engine::Ref<engine::SceneObject> hud;          // the HUD canvas
    engine::Ref<engine::SceneObject> titleCanvas;  // the title screen; open means no HUD

    void Refresh();

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
};
