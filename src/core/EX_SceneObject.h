#pragma once
// Showing and hiding scene objects, as windows, buttons and effects do throughout the game.

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

class EX_SceneObject {
public:
    // Sets the object's own active flag only when it differs from `flg`; the state inherited from
    // its parents is not looked at. The first form acts on the object that carries `c`.
    static void SetActiveSelf(const engine::Component& c, bool flg);
    static void SetActiveSelf(engine::SceneObject& o, bool flg);
    static void SetActiveSelf(engine::SceneObject* o, bool flg) {
        if (o) SetActiveSelf(*o, flg);
    }
    // Sets the behaviour's enabled flag.
    static void SetEnable(engine::Behaviour& mb, bool flg);
};
