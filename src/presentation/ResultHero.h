#pragma once
// Makes the result screen's hero picture pulse gently: 1 % larger and back, without end.

#include "engine/scene/Behaviour.h"

class ResultHero : public engine::Cloneable<ResultHero> {
protected:
    void Start() override;
};
