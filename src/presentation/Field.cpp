/*
 * Records the tile's world position at Start and restores it on request.
 */
#include "presentation/Field.h"

#include "engine/scene/SceneObject.h"

void Field::Start() {
    defaultPos = sceneObject().position();
}

void Field::ResetPosition() {
    sceneObject().SetPosition(defaultPos);
}
