// Character classes and the selection window: choosing swaps the hero's animations, the start
// button shows only after a choice, and the chosen box pulses.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "player/BattlePriest.h"
#include "player/CharacterName.h"
#include "player/PlayerManager.h"
#include "player/Shaman.h"

namespace {

// A tenth of the pulse's one-second duration, so each frame moves a linear pulse a tenth of its
// way.
constexpr float kFrame = 0.1f;

// Each call builds a separate controller. Tests compare shared pointers, so two looks differ by
// instance whatever they contain.
std::shared_ptr<const engine::AnimatorController> Controller(const char* sheet) {
    return engine::AnimatorController::Builder().State("Idle", {sheet, 0, 1, 1, true}).Build();
}

// Wires a PlayerManager to a bare scene: the animated hero, the window with its button, prompt and
// two boxes, and the panel. Tests call the manager's handlers directly, as the buttons would, and
// step frames only to move the pulse.
class PlayerManagerTest : public ::testing::Test {
protected:
    PlayerManagerTest() {
        manager = &scene.CreateObject("PlayerManager").AddComponent<PlayerManager>();
        manager->playerAnimation = &scene.CreateObject("Hero").AddComponent<engine::Animator>();
        // Entry order follows the CharacterName values, priest 0 and shaman 1, as does the box
        // list below. The two looks are declared further down but are already built, since member
        // initialisers run before the constructor body.
        manager->animationControllerList = {priestLook, shamanLook};
        manager->characterSelectWindow = &scene.CreateObject("Window");
        manager->touchClosePanel = &scene.CreateObject("Panel");
        manager->gameStartButton = &scene.CreateObject("Start", manager->characterSelectWindow.get());
        manager->selectYourCharacterText =
            &scene.CreateObject("Prompt", manager->characterSelectWindow.get());
        for (const char* name : {"PriestBox", "ShamanBox"}) {
            auto& box = scene.CreateObject(name, manager->characterSelectWindow.get())
                            .AddComponent<engine::UiImage>();
            // Equal to the manager's defaultColor, so a box put back to its default compares equal
            // to one never touched.
            box.color = kDefault;
            manager->characterBoxList.push_back(&box);
        }
        manager->defaultColor = kDefault;
        // An offset added to the default, not a colour to reach: half way, red is 0.5 + 0.4 * 0.5
        // = 0.7, where an absolute target would give 0.45. The zero alpha leaves the box's opacity
        // alone.
        manager->targetColor = {0.4f, 0.4f, 0.4f, 0};
        manager->duration = 1;
        manager->ease = engine::Ease::Linear;
        manager->characterSelectWindow->SetActive(false);
        manager->touchClosePanel->SetActive(false);
        scene.FinishLoading();
        // Called by hand once every reference is set; it builds the class list that the first test
        // inspects.
        manager->Init();
    }

    // The character's enum value is the index, with no range check.
    engine::UiImage& Box(CharacterName character) {
        return *manager->characterBoxList[static_cast<std::size_t>(character)];
    }
    // Reads the object's own flag, so the button and the prompt can be checked apart from the
    // window that holds them.
    bool Shown(const engine::Ref<engine::SceneObject>& object) { return object->activeSelf(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }

    const engine::Color kDefault{0.5f, 0.5f, 0.5f, 1};
    // Owns every object and component here; manager is a borrowed pointer into it.
    engine::Scene scene;
    PlayerManager* manager = nullptr;
    std::shared_ptr<const engine::AnimatorController> priestLook = Controller("battle_priest");
    std::shared_ptr<const engine::AnimatorController> shamanLook = Controller("shaman");
};

TEST_F(PlayerManagerTest, InitBuildsOneClassPerCharacterInItsPlace) {
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(manager->playerClassList.size(), 2u);
    EXPECT_NE(dynamic_cast<BattlePriest*>(manager->playerClassList[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Shaman*>(manager->playerClassList[1].get()), nullptr);
    // A cast to a reference throws on a wrong type instead of giving null; the check above has
    // already reported the type.
    EXPECT_EQ(dynamic_cast<BattlePriest&>(*manager->playerClassList[0]).defaultBarrier, 0);
    EXPECT_EQ(manager->currentPlayerClass, CharacterName::BattlePriest);
}

TEST_F(PlayerManagerTest, TheStartButtonNeedsAChoiceEveryTimeTheWindowOpens) {
    manager->OpenCharacterSelect();
    EXPECT_TRUE(Shown(manager->characterSelectWindow));
    EXPECT_TRUE(Shown(manager->touchClosePanel));
    EXPECT_FALSE(Shown(manager->gameStartButton));
    EXPECT_TRUE(Shown(manager->selectYourCharacterText));

    // The handler takes the character as a plain int, so ids outside the enum can reach it too.
    manager->OnClickPlayerSelectButton(static_cast<int>(CharacterName::Shaman));
    EXPECT_TRUE(manager->isCharacterSelect);
    EXPECT_EQ(manager->currentPlayerClass, CharacterName::Shaman);
    // The hero's look changes at the choice itself, before any frame runs.
    EXPECT_EQ(manager->playerAnimation->controller(), shamanLook);
    EXPECT_TRUE(Shown(manager->gameStartButton));
    EXPECT_FALSE(Shown(manager->selectYourCharacterText));

    // Three frames move the box away from its default, so the colour check after closing shows a
    // real reset.
    Frames(3);
    manager->CloseCharacterWindow();
    EXPECT_FALSE(Shown(manager->characterSelectWindow));
    EXPECT_FALSE(Shown(manager->touchClosePanel));
    EXPECT_FALSE(manager->isCharacterSelect);
    EXPECT_EQ(Box(CharacterName::Shaman).color, kDefault);
    Frames(3);
    EXPECT_EQ(Box(CharacterName::Shaman).color, kDefault);  // the pulse is stopped, not paused

    manager->OpenCharacterSelect();
    // Closing cleared the choice flag, so the button is hidden again although the class and its
    // animations are kept.
    EXPECT_FALSE(Shown(manager->gameStartButton));
    EXPECT_TRUE(Shown(manager->selectYourCharacterText));
    EXPECT_EQ(manager->currentPlayerClass, CharacterName::Shaman);  // the last choice is kept
    EXPECT_EQ(manager->playerAnimation->controller(), shamanLook);
}

TEST_F(PlayerManagerTest, OnlyTheChosenBoxPulsesAndATapAgainCarriesOnFromItsColour) {
    manager->OpenCharacterSelect();
    manager->OnClickPlayerSelectButton(static_cast<int>(CharacterName::BattlePriest));
    Frames(5);  // half way out
    const float reached = Box(CharacterName::BattlePriest).color.r;
    // The tolerance of 0.05 covers one frame of the pulse, which is 0.1 * 0.4 = 0.04.
    EXPECT_NEAR(reached, 0.7f, 0.05f);
    EXPECT_EQ(Box(CharacterName::Shaman).color, kDefault);

    manager->OnClickPlayerSelectButton(static_cast<int>(CharacterName::BattlePriest));
    // One frame is enough: a pulse restarted from the default would be near 0.54 here, below the
    // 0.7 already reached.
    Frames(1);
    EXPECT_GT(Box(CharacterName::BattlePriest).color.r, reached);  // not back to the default

    // Choosing the other box must stop the first pulse and restore its colour, otherwise both
    // boxes would look chosen.
    manager->OnClickPlayerSelectButton(static_cast<int>(CharacterName::Shaman));
    Frames(2);
    EXPECT_EQ(Box(CharacterName::BattlePriest).color, kDefault);
    EXPECT_GT(Box(CharacterName::Shaman).color.r, kDefault.r);
    EXPECT_EQ(manager->playerAnimation->controller(), shamanLook);
}

TEST_F(PlayerManagerTest, AnIdThatIsNoCharacterChangesNothing) {
    manager->OpenCharacterSelect();
    // With two characters the valid ids are 0 and 1, so 2 is the first one past the end and -1 the
    // first one below. Both must be turned away before they are used as an index.
    manager->OnClickPlayerSelectButton(2);
    manager->OnClickPlayerSelectButton(-1);
    EXPECT_FALSE(manager->isCharacterSelect);
    EXPECT_EQ(manager->currentPlayerClass, CharacterName::BattlePriest);
    // No choice was registered, so the start button stays hidden.
    EXPECT_FALSE(Shown(manager->gameStartButton));
}

}  // namespace
