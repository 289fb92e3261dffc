/*
 * Makes the HUD active exactly when the title is inactive in the hierarchy; if either reference is
 * unset, nothing changes.
 */
#include "presentation/HudVisibility.h"

void HudVisibility::Refresh() {
    engine::SceneObject* canvas = hud.get();
    engine::SceneObject* title = titleCanvas.get();
    if (canvas && title) canvas->SetActive(!title->activeInHierarchy());
}
