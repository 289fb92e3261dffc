/*
 * Sets the object's world z to 0 once, leaving x and y alone.
 */
#include "presentation/MapBlock.h"

#include "engine/scene/SceneObject.h"

void MapBlock::Start() {
    engine::Vec3 p = sceneObject().position();
    p.z = 0;
    sceneObject().SetPosition(p);
}
