#include "presentation/MapBlock.h"

#include "platform/SceneObject.h"

void MapBlock::Start() {
    engine::Vec3 p = sceneObject().position();
    p.z = 0;
    sceneObject().SetPosition(p);
}
