#pragma once
// An item's box on the HUD: its icon and a row of stars, one lit per item level.
//
//   box.Init(&data);          // the item's icon
//   box.UpdateStarView(2);    // the first two stars lit, the rest dark

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "pickups/PowerUpItemData.h"

class PowerUpItemBox : public engine::Cloneable<PowerUpItemBox> {
public:
    // --- Set with the scene ---
    engine::Ref<engine::UiImage> icon;
    std::vector<engine::Ref<engine::SceneObject>> starList;  // in display order

    // Shows the item's icon; without data the icon stays as it is.
    void Init(const PowerUpItemData* data);
    // Lights stars 0 to level - 1 and hides the others.
    void UpdateStarView(int level);

    void RemapReferences(const engine::CloneMap& map) override;
};
