/*
 * Wires the objects by hand in the constructor, before loading is finished, so a test can still
 * change values until it calls Start. The managers are created first because the Build steps write
 * into them through the pointers kept here. Start ends the loading and runs one frame, and Frames
 * then advances the scene in equal steps. The raw pointers refer to objects made by the scene
 * member, so they must not be used after this struct is gone.
 */
#pragma once
// A small scene with every manager the game controller and the title reach, a hero, a camera,
// the four containers and the title's objects, with exactly the values the core tests need.

#include <memory>
#include <string>
#include <vector>

#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/GemAnimation.h"
#include "core/HeroAnimation.h"
#include "core/LogoAnimation.h"
#include "core/TitleButton.h"
#include "core/TitleManager.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/TimeManager.h"
#include "support/ToneClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpManager.h"
#include "meta/SaveManager.h"
#include "meta/SettingsManager.h"
#include "pickups/ExpManager.h"
#include "pickups/UpgradeManager.h"
#include "player/HP.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "presentation/MapManager.h"
#include "presentation/SoundManager.h"
#include "results/ADManager.h"
#include "results/ResultManager.h"
#include "weapons/ProjectilesManager.h"

namespace coretest {

// Ten frames make about one second, so a duration of 1 below spans about ten frames and the title
// button's 2 about twenty.
constexpr float kFrame = 0.1f;

using Clip = std::shared_ptr<const engine::AudioClip>;

struct CoreTestScene {
    engine::Scene scene;
    // The pointers from here to gemObject are null only until the constructor body has run, so
    // tests can use them without a check.
    GameManager* game = nullptr;
    TitleManager* title = nullptr;
    PlayerManager* players = nullptr;
    DebugManager* debug = nullptr;
    PowerUpManager* powerUp = nullptr;
    EnemyGenerator* generator = nullptr;
    ResultManager* result = nullptr;
    SaveManager* save = nullptr;
    SettingsManager* settings = nullptr;
    SoundManager* sound = nullptr;
    Player* hero = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* buttonGroup = nullptr;
    engine::SceneObject* touchPanel = nullptr;
    engine::SceneObject* logoObject = nullptr;
    engine::SceneObject* heroPicture = nullptr;
    engine::SceneObject* gemObject = nullptr;
    // These same shared clips go into bgmClipList, so a test can compare a clip with them by
    // pointer.
    Clip titleMusic = ToneClip("title", 1);
    Clip battleMusic = ToneClip("battle", 1);

    CoreTestScene() {
        // Where no pointer is kept, the manager is still reachable through its Inst, as
        // ProjectilesManager is.
        Manager<ADManager>();
        debug = &Manager<DebugManager>();
        generator = &Manager<EnemyGenerator>();
        Manager<ExpManager>();
        game = &Manager<GameManager>();
        Manager<MapManager>();
        players = &Manager<PlayerManager>();
        powerUp = &Manager<PowerUpManager>();
        Manager<ProjectilesManager>();
        result = &Manager<ResultManager>();
        save = &Manager<SaveManager>();
        settings = &Manager<SettingsManager>();
        sound = &Manager<SoundManager>();
        Manager<TimeManager>();
        title = &Manager<TitleManager>();
        Manager<UpgradeManager>();

        // These steps need the managers above: BuildSound hangs its sources under sound, BuildGame
        // writes to game and settings, and BuildTitle fills title.
        BuildSound();
        BuildGame();
        BuildTitle();
        players->characterSelectWindow = &scene.CreateObject("CharacterSelectWindow");
        // As a child of the window, the button can be active in the hierarchy only while the
        // window is.
        players->gameStartButton =
            &scene.CreateObject("GameStartButton", players->characterSelectWindow.get());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    // Loads the scene and runs its first frame: the splash counts as over, so the title opens.
    void Start() {
        // Starting values that the first frame should see have to be set before this.
        scene.FinishLoading();
        Frames(1);
    }

private:
    // Puts each manager on an object of its own. They all share one name, so look a manager up by
    // its pointer or type, not by name.
    template <class T>
    T& Manager() {
        return scene.CreateObject("manager").AddComponent<T>();
    }

    // Dereferences sound for the parent, so it may run only after the SoundManager exists.
    engine::AudioSource& Source(const char* name) {
        return scene.CreateObject(name, &sound->sceneObject()).AddComponent<engine::AudioSource>();
    }

    void BuildSound() {
        sound->SEAudioSourceList.push_back(&Source("SE"));
        sound->importantAudioSourceList.push_back(&Source("ImportantSE"));
        sound->BGMAudioSource = &Source("BGM");
        // Only the Title and Battle01 tracks are listed; a test that needs another must add its
        // entry.
        sound->bgmClipList = {{"", BGMClip::Title, titleMusic}, {"", BGMClip::Battle01, battleMusic}};
    }

    void BuildGame() {
        engine::SceneObject& heroObject = scene.CreateObject("Hero");
        hero = &heroObject.AddComponent<Player>();
        hero->hp = &heroObject.AddComponent<HP>();
        heroObject.SetActive(false);
        // Differs from gameStartPos at (0, 2, 0), so a hero moved to the start can be told from
        // one left alone.
        heroObject.SetPosition({4, -3, 0});
        game->player = hero;

        camera = &scene.CreateObject("Camera");
        game->cameraMain = &camera->AddComponent<engine::Camera>();
        camera->SetPosition({7, 7, -30});
        // Differs from the camera's own z of -30, which lets a test see which of the two values is
        // in force.
        settings->cameraPosition = -18;

        game->gameStartPos = &scene.CreateObject("GameStartPos");
        game->gameStartPos->SetPosition({0, 2, 0});
        game->projectilesField = &scene.CreateObject("ProjectilesField");
        game->damageTextField = &scene.CreateObject("DamageTextField");
        game->dropItemField = &scene.CreateObject("DropItemField");
        game->enemyField = &scene.CreateObject("EnemyField");
        game->startPanel = &scene.CreateObject("StartPanel");
        game->gameOver = &scene.CreateObject("GameOver");
        // Parented to the panel, so hiding gameOver hides the button too, whatever the button's
        // own flag says.
        game->gameOverButton = &scene.CreateObject("GameOverButton", game->gameOver.get());
        game->gameOver->SetActive(false);
        game->showGameOverButtonTime = 1.0f;
        game->coinText = &scene.CreateObject("CoinText").AddComponent<engine::UiText>();

        // The two lives differ so that a life reset to the default (80) can be told from one left
        // untouched (50).
        game->defaultLife = 80;
        game->life = 50;
        // Sets only the default; increaseBarrierTime, which the regrowth check reads, gets no
        // value here.
        game->defaultIncreaseBarrierTime = 6;
    }

    void BuildTitle() {
        engine::SceneObject& canvas = scene.CreateObject("TitleCanvas");
        title->titleCanvas = &canvas;

        engine::SceneObject& holder = scene.CreateObject("TitleButton", &canvas);
        buttonGroup = &scene.CreateObject("ButtonGroup", &holder);
        auto& titleButton = holder.AddComponent<TitleButton>();
        // The component sits on the holder and points at the child, so hiding the group leaves the
        // component's own object active.
        titleButton.buttonGroup = buttonGroup;
        titleButton.duration = 2.0f;
        title->titleButton = &titleButton;

        logoObject = &scene.CreateObject("Logo", &canvas);
        logoObject->AddComponent<engine::RectTransform>().SetAnchoredPosition({30, 0});
        auto& logo = logoObject->AddComponent<LogoAnimation>();
        logo.startPosY = 500;
        logo.targetPosY = 100;
        logo.duration = 1.0f;
        // A linear ease keeps expected values easy to work out: from 500 to 100 in one second is
        // 40 per frame, with 300 at the half.
        logo.ease = engine::Ease::Linear;
        title->logo = &logo;

        heroPicture = &scene.CreateObject("TitleHero", &canvas);
        auto& heroAnimation = heroPicture->AddComponent<HeroAnimation>();
        heroAnimation.expansionScale = 1.5f;
        heroAnimation.duration = 1.0f;
        title->hero = &heroAnimation;

        engine::SceneObject& gemAnchor = scene.CreateObject("GemAnchor", &canvas);
        // Away from the origin, so the gem's local and world positions differ and a mix-up of the
        // two shows.
        gemAnchor.SetPosition({200, 300, 0});
        gemObject = &scene.CreateObject("Gem", &gemAnchor);
        gemObject->AddComponent<engine::RectTransform>();
        auto& gem = gemObject->AddComponent<GemAnimation>();
        gem.endValue = 40;
        gem.duration = 1.0f;
        gem.ease = engine::Ease::Linear;
        title->gem = &gem;

        touchPanel = &scene.CreateObject("TouchPanel", &canvas);
        title->touchPanel = touchPanel;
        // Hides the whole title through its root. The children keep their own active flags, so
        // they appear with the canvas once it is activated.
        canvas.SetActive(false);
    }
};

}  // namespace coretest
