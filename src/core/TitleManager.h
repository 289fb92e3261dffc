#pragma once
// The title screen, the hub between runs. Opening it plays a short intro (the logo slides in, the
// hero picture shrinks to size, a gem bobs) with the title music; the buttons appear after a
// delay. Once a run has reached its result screen, a tap skips the intro.
//
//   TitleManager::Inst->OpenTitle();   // after the splash, and when the result screen closes
//
// HurryStart is bound to a tap on the full-screen touch panel; GameStart to the start button of
// the character window.

#include "framework/SingletonManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class TitleButton;
class GemAnimation;
class HeroAnimation;
class LogoAnimation;

class TitleManager : public SingletonManager<TitleManager> {
public:
    engine::Ref<engine::SceneObject> titleCanvas;  // the whole title screen
    engine::Ref<TitleButton> titleButton;          // the delayed button group
    engine::Ref<GemAnimation> gem;
    engine::Ref<HeroAnimation> hero;
    engine::Ref<LogoAnimation> logo;
    engine::Ref<engine::SceneObject> touchPanel;  // shown during the intro; a tap asks to skip it

    void OpenTitle();
    // Starts the run with the chosen character; nothing happens until one is chosen.
    void GameStart();
    // Skips the intro, once a first run has reached its result screen.
    void HurryStart();
    void DisableTouchPanel();
};
