#pragma once
// "Give up" in the pause window: during a run, a button under the sliders asks for a confirmation,
// and confirming ends the run as the hero's death would (game over, the result screen, the coins
// credited, the advert offer). Outside a run the button is hidden.
//
//   dialog.AskToGiveUp();   // the Give up button
//   dialog.GiveUp();        // the confirmation's Give up button
//   dialog.KeepPlaying();   // the confirmation's Keep playing button

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class GiveUpDialog : public engine::Cloneable<GiveUpDialog> {
public:
    engine::Ref<engine::SceneObject> giveUpButton;  // in the pause window
    engine::Ref<engine::SceneObject> confirmPanel;  // over the pause window, with its two buttons

    void AskToGiveUp();
    void KeepPlaying();
    // Closes the pause and lets the hero fall; nothing happens outside a run.
    void GiveUp();
    // A run is under way: the hero is up and the clock runs (paused or not).
    static bool RunUnderWay();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override;
};
