#pragma once
// One row of an enemy's drop table: the pickup template it drops and the row's weight. Weights of
// a table need not add up to 100; the enemy's lottery draws over their sum.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

struct LootItem {
    engine::Ref<engine::SceneObject> itemTemplate;
    float probability{};
};
