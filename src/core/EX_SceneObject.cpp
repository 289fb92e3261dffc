/*
 * Switches objects and behaviours on or off, skipping SetActive when the object's own flag already
 * matches.
 */
#include "core/EX_SceneObject.h"

void EX_SceneObject::SetActiveSelf(const engine::Component& c, bool flg) {
    SetActiveSelf(c.sceneObject(), flg);
}

void EX_SceneObject::SetActiveSelf(engine::SceneObject& o, bool flg) {
    if (o.activeSelf() != flg) o.SetActive(flg);
}

void EX_SceneObject::SetEnable(engine::Behaviour& mb, bool flg) {
    mb.SetEnabled(flg);
}
