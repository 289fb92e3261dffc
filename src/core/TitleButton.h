#pragma once
// The title's button group, shown `duration` seconds after the title opens (at once in debug
// mode, or when the player skips the intro).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class TitleButton : public engine::Cloneable<TitleButton> {
public:
    engine::Ref<engine::SceneObject> buttonGroup;  // the title buttons
    float duration{};                              // delay before they appear

    // Hides the buttons and starts the wait for them.
    void Init();
    // Stops a pending wait and shows the buttons at once.
    void CancelButtonWait();

private:
    engine::Routine EnableButton();

    engine::RoutineHandle enableButton;  // the pending wait, if any
};
