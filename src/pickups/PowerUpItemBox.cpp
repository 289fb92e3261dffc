/*
 * Fills an item box on the HUD and redraws its star row from dark each time, so a lower level
 * shows correctly too.
 */
#include "pickups/PowerUpItemBox.h"

#include "core/EX_SceneObject.h"

void PowerUpItemBox::RemapReferences(const engine::CloneMap& map) {
    map.Remap(icon);
    for (auto& star : starList)
        map.Remap(star);
}

void PowerUpItemBox::Init(const PowerUpItemData* data) {
    if (data && icon) icon->sprite = data->itemIcon;
}

void PowerUpItemBox::UpdateStarView(int level) {
    for (const auto& star : starList)
        EX_SceneObject::SetActiveSelf(star.get(), false);
    // Stops at the shorter of the two: level 5 with three stars lights three.
    for (int i = 0; i < level && i < static_cast<int>(starList.size()); ++i)
        EX_SceneObject::SetActiveSelf(starList[static_cast<std::size_t>(i)].get(), true);
}
