/*
 * Fills one box with a talent's row and level, and passes a press on to PowerUpManager with the
 * box's position as the talent's number.
 */
#include "meta/PowerUpBox.h"

#include <algorithm>

#include "core/EX_SceneObject.h"
#include "meta/PowerUpManager.h"

void PowerUpBox::Start() {
    const engine::SceneObject* parent = sceneObject().parent();
    if (parent) {
        const auto& siblings = parent->children();
        // The third child gets id 2. OnClickPower uses this as a row index, so the boxes must
        // stand among their siblings in the order of the page's rows.
        id = static_cast<int>(std::find(siblings.begin(), siblings.end(), &sceneObject()) - siblings.begin());
    }
    // The listener reads id when pressed, not when added.
    if (engine::UiButton* b = button.get()) b->onClick.AddListener([this] { OnClick(); });
}

void PowerUpBox::Init(const PowerUpData* data) {
    if (!data) return;
    if (engine::UiText* label = titleText.get()) label->text = data->title;
    if (engine::UiImage* image = icon.get()) image->sprite = data->itemIcon;
}

void PowerUpBox::UpdateStarView(int level) {
    for (auto& star : starList)
        EX_SceneObject::SetActiveSelf(star.get(), false);
    // Level 7 with 5 stars shows 5; the signed comparison lets a negative level show none.
    const int shown = std::min(level, static_cast<int>(starList.size()));
    for (int i = 0; i < shown; ++i)
        EX_SceneObject::SetActiveSelf(starList[static_cast<std::size_t>(i)].get(), true);
}

void PowerUpBox::SetSelected(bool selected) {
    EX_SceneObject::SetActiveSelf(selectedMark.get(), selected);
}

void PowerUpBox::OnClick() {
    if (PowerUpManager::Inst) PowerUpManager::Inst->OnClickPower(id);
}

void PowerUpBox::RemapReferences(const engine::CloneMap& map) {
    map.Remap(titleText);
    map.Remap(icon);
    for (auto& star : starList)
        map.Remap(star);
    map.Remap(button);
    map.Remap(selectedMark);
}
