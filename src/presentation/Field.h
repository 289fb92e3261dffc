#pragma once
// One ground tile of the endless field: the MapManager moves it along as the hero walks, and at
// each run start it goes back to where it stood when the scene began.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

class Field : public engine::Cloneable<Field> {
public:
    engine::Vec3 defaultPos{};  // world position at first activation

    void ResetPosition();

protected:
    void Start() override;
};
