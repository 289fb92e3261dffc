#pragma once
// One talent box of the shop's page: the talent's title, icon and level as stars. Pressing it
// shows the talent in the shop's message window, and the box is marked while it is described there.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpData.h"

class PowerUpBox : public engine::Cloneable<PowerUpBox> {
public:
    engine::Ref<engine::UiText> titleText;
    engine::Ref<engine::UiImage> icon;
    std::vector<engine::Ref<engine::SceneObject>> starList;  // in order
    engine::Ref<engine::UiButton> button;
    engine::Ref<engine::SceneObject> selectedMark;  // the frame around the talent being described
    int id = 0;  // the box's place among its parent's children, taken when it starts

    // Shows the row's title and icon; without a row nothing changes.
    void Init(const PowerUpData* data);
    // Shows the first `level` stars and hides the rest.
    void UpdateStarView(int level);
    void SetSelected(bool selected);
    void OnClick();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
};
