#pragma once
// The newcomer's hints: how to play, each shown until the player has done what it says and never
// again once done (the done flags are kept in the save, SaveManager's "Hints").
//
//   Hint::Move    "Drag anywhere below to move", over the lower screen during a run, until the
//                 hero is first steered (the stick, the keys or a pad)
//   Hint::Attack  "Your hero attacks on its own", during a run, until the first enemy falls
//   Hint::Tap     "Tap Play to begin", with the title's buttons, until the character window first
//                 opens
//
//   NewcomerHints::Inst->IsDone(Hint::Move);
//
// The hint objects take no presses: the joystick and the buttons under them work as ever.

#include <array>
#include <vector>

#include "framework/SingletonManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

enum class Hint { Move, Attack, Tap };
constexpr int kHintCount = 3;

class NewcomerHints : public SingletonManager<NewcomerHints> {
public:
    std::array<engine::Ref<engine::SceneObject>, kHintCount> hints;  // the hint shown for each Hint

    bool IsDone(Hint hint) const { return done[Index(hint)]; }
    void Done(Hint hint) { done[Index(hint)] = true; }

    // The save's form: an entry per hint in Hint order, 1 once done. Hints a list lacks (an older
    // save's, or one from before a hint was added) are still to be shown.
    std::vector<int> DoneList() const;
    void LoadDoneList(const std::vector<int>& list);

protected:
    void Update() override;

private:
    static std::size_t Index(Hint hint) { return static_cast<std::size_t>(hint); }
    void Show(Hint hint, bool now);

    std::array<bool, kHintCount> done{};
};
