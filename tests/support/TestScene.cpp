/*
 * Builds a small scene in code, holding only the managers, objects and screens that Parts asks
 * for, and gives tests the calls to run it. The constructor adds the managers first, because the
 * later build steps write values and references into them. A scene without menus is loaded by the
 * constructor itself; one with menus is left open until the test calls Start, so its values can
 * still be changed. Time then moves through Frames, which Seconds and FinishRun use too. The
 * template makers at the end are called by the tests and hook weapons into the shared projectiles
 * manager.
 */
#include "support/TestScene.h"

#include <stdexcept>
#include <utility>

#include "core/GemAnimation.h"
#include "core/HeroAnimation.h"
#include "core/LogoAnimation.h"
#include "core/TitleButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "pickups/GetItemCircle.h"
#include "player/IAttack.h"
#include "support/ToneClip.h"
#include "weapons/Barrier.h"
#include "weapons/DeathHand.h"
#include "weapons/Knife.h"

namespace {

// A character class that never attacks: the pickup tests' hero only walks and collects.
struct NoAttack : IAttack {
    void Init() override {}
    void Attack() override {}
};

}  // namespace

// Loads no image: the sheet's name is what tells two of these sprites apart, as each has the same
// 8 by 8 source.
engine::Sprite NamedSprite(const std::string& sheet) {
    engine::Sprite sprite;
    sprite.sheet = sheet;
    sprite.source = {0, 0, 8, 8};
    return sprite;
}

// The title also feeds the icon and the description: "Life" gives the sheet "icon-Life" and the
// text "about Life". Callers pass one price for each level, as BuildShop does with maxLevel 2 and
// {10, 20}.
PowerUpData TalentRow(int id, const std::string& title, int maxLevel, std::vector<int> prices) {
    PowerUpData row;
    row.powerUpID = id;
    row.title = title;
    row.itemIcon = NamedSprite("icon-" + title);
    row.maxLevel = maxLevel;
    row.description = "about " + title;
    row.priceList = std::move(prices);
    return row;
}

TestScene::TestScene(const Parts& parts) : frame(parts.frame), adverts_(parts.resultScreen) {
    // The checks run before anything is added to the scene. These three parts write into managers
    // that only the menus path adds in full, and the settings window also borrows the title's
    // canvas.
    if ((parts.shop || parts.settingsWindow || parts.resultScreen) && !parts.menus)
        throw std::invalid_argument(
            "test scene: the shop, the settings window and the result screen need the menus");
    // The weapons part sets only attack and upgrade values; the hero's life and the enemies'
    // speeds come from the enemies part.
    if (parts.weapons && !parts.enemies)
        throw std::invalid_argument("test scene: the weapons need the enemies");
    // Only those two parts add the save manager, and the store is assigned through it further
    // down.
    if (!parts.saveFolder.empty() && !parts.menus && !parts.pickups)
        throw std::invalid_argument(
            "test scene: a save folder needs the save manager of the menus or the pickups");
    // Input is static state shared by all scenes in the process, so it is cleared here and again
    // in the destructor to keep one test's input out of the next.
    engine::Input::Reset();
    if (parts.menus) {
        AddEveryManager();
    } else {
        Add(game).SetEnabled(false);  // registered; its title flow stays out of these tests
        AddFieldManagers(parts);
    }
    // The pointer is set only where the sound manager was added, which is the case with the menus
    // or the pickups.
    if (sound) BuildSound();
    SetRunValues(parts);
    BuildHero(parts);
    BuildCameraAndContainers(parts);
    if (parts.menus) {
        BuildRunScreens();
        BuildTitle();
        BuildCharacterSelect();
    }
    if (parts.shop) BuildShop();
    if (parts.settingsWindow) BuildSettingsWindow();
    // Assigned before loading ends on either path: LoadField ends it for a field scene, Start for
    // one with menus.
    if (!parts.saveFolder.empty()) save->store = std::make_shared<engine::SaveStore>(parts.saveFolder);
    if (parts.resultScreen) {
        BuildAdverts();
        BuildResultScreen();
    }
    if (!parts.menus) LoadField(parts);
}

TestScene::~TestScene() {
    engine::Input::Reset();
}

void TestScene::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The advert SDK is stepped before the scene, so whatever it completes in this step is
        // already there when the scene runs the same frame.
        if (adverts_) sdk.Update(frame);
        scene.Frame(frame);
    }
}

void TestScene::Seconds(float seconds) {
    // Adding a half rounds to the nearest whole frame. With a frame of 0.02, 0.2 seconds may
    // divide to 9.9999, which still gives 10 frames instead of 9.
    Frames(static_cast<int>(seconds / frame + 0.5f));
}

// Needed once after building a scene with menus, and before FinishRun; field scenes have already
// finished loading in their constructor.
void TestScene::Start() {
    scene.FinishLoading();
    scene.Frame(frame);
}

// Plays a very short run up to the result screen, so it needs the menus and the result screen. It
// calls the game manager's methods directly instead of clicking buttons.
void TestScene::FinishRun(int coins, int minutes) {
    title->titleCanvas->SetActive(false);  // as the title's start button does
    game->GameStart();
    Seconds(0.2f);
    for (int i = 0; i < coins; ++i)
        result->GetCoinCount();
    // The clock is overwritten after the last frame, because further frames could move it on. With
    // minutes 3 the run ends at 3 minutes 7.8 seconds, however few frames were played.
    TimeManager::Inst->minute = minutes;
    TimeManager::Inst->seconds = 7.8f;
    game->GameOver();
    game->GameOverButton();
}

// ---- managers and values

void TestScene::AddEveryManager() {
    // Unlike in a field scene, the game manager stays enabled here, so its title flow takes part
    // in the test.
    Add(ads);
    Add(debug);
    Add(generator);
    Add(exp);
    Add(game);
    Add(map);
    Add(players);
    Add(powerUp);
    Add(projectiles);
    Add(result);
    Add(save);
    Add(settings);
    Add(sound);
    Add(time);
    Add(title);
    Add(upgrade);
}

void TestScene::AddFieldManagers(const Parts& parts) {
    // The experience and result managers go into every field scene; the rest depends on the parts.
    Add(exp);
    if (parts.pickups) Add(upgrade);
    Add(result);
    if (parts.pickups) {
        Add(save);
        Add(powerUp);  // the save data fills the shop and the settings as it loads
        Add(settings);
        Add(time);
    }
    Add(players);
    if (parts.pickups) {
        // Filled after players has been added, since it is written through that pointer. There are
        // two entries, one for each character.
        players->playerClassList = {std::make_shared<NoAttack>(), std::make_shared<NoAttack>()};
        Add(sound);
    }
    if (parts.weapons) {
        Add(projectiles);
        Add(upgrade);
    }
}

void TestScene::BuildSound() {
    // The clips are kept as members as well as in the list, so a test can compare them with the
    // one the music source holds.
    titleMusic = ToneClip("title", 30);
    battleMusic = ToneClip("battle", 30);
    invincibleMusic = ToneClip("invincible", 30);
    // Each call makes a separate child of the sound manager's object. The scene owns it, so the
    // returned pointer stays good after the lambda is gone.
    auto source = [this](const char* name) {
        return &Object(name, &sound->sceneObject()).AddComponent<engine::AudioSource>();
    };
    sound->SEAudioSourceList.push_back(source("SE"));
    sound->importantAudioSourceList.push_back(source("ImportantSE"));
    sound->BGMAudioSource = source("BGM");
    sound->bgmClipList = {{"", BGMClip::Title, titleMusic},
                          {"", BGMClip::Battle01, battleMusic},
                          {"", BGMClip::Invincible, invincibleMusic}};
}

void TestScene::SetRunValues(const Parts& parts) {
    // These branches add up and a later one wins: with menus and enemies together, life is first
    // 50 and then 100.
    if (parts.menus) {
        // The default and the current life differ, so a test can see which of the two a run has
        // used.
        game->defaultLife = 80;
        game->life = 50;
        game->defaultIncreaseBarrierTime = 6;
        game->showGameOverButtonTime = 1.0f;
        settings->cameraPosition = -18;
    }
    if (parts.enemies) {
        game->enemyAttackSpeed = 1;
        // Enemies stay where they are spawned, so distances and hits come out the same on each
        // run.
        game->enemyMoveSpeed = 0;
        // Both chances are zero, which takes the luck out of drops.
        game->nonItemDropRate = 0;
        game->nonDropChangeCoin = 0;
        // Far longer than a test runs, so an enemy outside the view is not removed halfway
        // through.
        game->enemyOffScreenDestroyTime = 1000;
        game->playerMaxLevel = kEnemiesMaxLevel;
        game->life = 100;
    }
    if (parts.weapons) {
        // The level list and the data list have the same length, so one index from 0 to 3 is valid
        // in both.
        upgrade->powerUpItemLevelList = {0, 0, 0, 0};
        upgrade->powerUpItemDataList.resize(4);
        upgrade->attackItemValue = 3;
        game->maxAttackPower = 10;
    }
    if (parts.pickups) {
        game->moveSpeed = kPickupsHeroSpeed;
        game->attackSpeed = 1000;
        game->pickUp = 2;
        game->knifeOneShot = 1;
        game->life = 100;
        game->playerMaxLevel = 99;
        // This value, the gauge and the level text must be in place before LoadField calls
        // exp->Init.
        exp->defaultMaxExp = 10;
        gauge = &Object("Gauge").AddComponent<engine::UiImage>();
        levelText = Label("LevelText");
        exp->gauge = gauge;
        exp->levelText = levelText;
        upgrade->powerUpItemLevelList = {0, 0, 0, 0};
        // The ids 0 to 3 match their places in the list, and there are as many rows as levels.
        upgrade->powerUpItemDataList = {{0, {}, 5}, {1, {}, 5}, {2, {}, 5}, {3, {}, 5}};
    }
}

// ---- the hero, the camera, the containers

void TestScene::BuildHero(const Parts& parts) {
    engine::SceneObject& object = Object("Hero");
    object.tag = "Player";
    if (parts.pickups) {
        object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<engine::RigidBody>();
        object.AddComponent<engine::CapsuleCollider>().size = {1, 2};
        engine::SceneObject& circleObject = Object("GetItemCircle", &object);
        circle = &circleObject.AddComponent<engine::CircleCollider>();
        // As a trigger the circle reports overlaps without pushing what it touches.
        circle->isTrigger = true;
        circleObject.AddComponent<GetItemCircle>();
    }
    hero = &object.AddComponent<Player>();
    // The circle exists only with the pickups; in other scenes the hero is handed an unset one.
    hero->getItemCircle = circle;
    hero->hp = &object.AddComponent<HP>();
    if (parts.enemies) hero->SetEnabled(false);  // hit points only: no steering, no volleys
    game->player = hero;
    // The anchors are children of the hero, so they follow it when it moves.
    game->playerAnchor = &Object("PlayerAnchor", &object);
    game->getItemAnchor = &Object("GetItemAnchor", &object);
    if (parts.weapons) {
        game->knifeAnchor = &Object("KnifeAnchor", &object);
        // Weapons require enemies, and with enemies the Player is disabled, so no steering would
        // set a direction. Facing along +x is fixed here instead.
        hero->direction = {1, 0};
    }
    // Away from the start position (0, 2, 0) set in BuildRunScreens, so a test can see the start
    // of a run move the hero.
    if (parts.menus) object.SetPosition({4, -3, 0});
    if (parts.menus || parts.pickups) object.SetActive(false);  // until the run starts
}

void TestScene::BuildCameraAndContainers(const Parts& parts) {
    camera = &Object("MainCamera");
    camera->tag = engine::Camera::kMainTag;
    game->cameraMain = &camera->AddComponent<engine::Camera>();
    // With menus the camera begins off centre and at another depth than the settings' -18, so a
    // change made by the run shows. Field scenes begin at that depth over the origin.
    camera->SetPosition(parts.menus ? engine::Vec3{7, 7, -30} : engine::Vec3{0, 0, -18});

    // Made for every scene, whatever its parts. Spawn puts enemies under enemyField, and
    // PickupObject falls back on dropItemField.
    game->projectilesField = &Object("ProjectilesField");
    game->damageTextField = &Object("DamageTextField");
    game->dropItemField = &Object("DropItemField");
    game->enemyField = &Object("EnemyField");
}

void TestScene::LoadField(const Parts& parts) {
    if (parts.enemies) {
        // Made before any enemy template, because EnemyTemplate puts this gem into its drop list.
        gem = &scene.CreateTemplate("Gem");
        coin = &scene.CreateTemplate("Coin");
        game->coinObj = coin;
    }
    scene.FinishLoading();
    if (parts.enemies) hero->hp->Init();  // full hit points from the run's life
    if (parts.pickups) {
        // The game manager is disabled in field scenes, so the start of a run is done by hand: the
        // hero is revived and set up while still hidden, then shown, and experience is reset last.
        hero->isDead = false;
        hero->Init();
        HeroObject().SetActive(true);
        exp->Init();
    }
    // One frame lets the freshly loaded objects take their first step; a scene with enemies alone
    // is handed over without it.
    if (parts.pickups || parts.weapons) scene.Frame(frame);
}

// ---- menus

void TestScene::BuildRunScreens() {
    game->gameStartPos = &Object("GameStartPos");
    game->gameStartPos->SetPosition({0, 2, 0});
    game->startPanel = &Object("StartPanel");
    game->gameOver = &Object("GameOver");
    // As a child of the game over screen, the button is hidden with it, whatever its own active
    // flag says.
    game->gameOverButton = &Object("GameOverButton", game->gameOver.get());
    game->gameOver->SetActive(false);
    game->coinText = Label("CoinText");
}

void TestScene::BuildTitle() {
    engine::SceneObject& canvas = Object("TitleCanvas");
    title->titleCanvas = &canvas;

    engine::SceneObject& holder = Object("TitleButton", &canvas);
    buttonGroup = &Object("ButtonGroup", &holder);
    auto& titleButton = holder.AddComponent<TitleButton>();
    titleButton.buttonGroup = buttonGroup;
    titleButton.duration = 2.0f;
    title->titleButton = &titleButton;

    logoObject = &Object("Logo", &canvas);
    // The x of 30 is no part of the animation's values, so a test can check that it survives. A
    // linear move from 500 to 100 in one second passes 300 at the half second.
    logoObject->AddComponent<engine::RectTransform>().SetAnchoredPosition({30, 0});
    auto& logo = logoObject->AddComponent<LogoAnimation>();
    logo.startPosY = 500;
    logo.targetPosY = 100;
    logo.duration = 1.0f;
    logo.ease = engine::Ease::Linear;
    title->logo = &logo;

    heroPicture = &Object("TitleHero", &canvas);
    auto& heroAnimation = heroPicture->AddComponent<HeroAnimation>();
    heroAnimation.expansionScale = 1.5f;
    heroAnimation.duration = 1.0f;
    title->hero = &heroAnimation;

    engine::SceneObject& gemAnchor = Object("GemAnchor", &canvas);
    // The anchor is off the origin, so the gem's local and world positions differ and a mix-up
    // between them would show.
    gemAnchor.SetPosition({200, 300, 0});
    gemObject = &Object("Gem", &gemAnchor);
    gemObject->AddComponent<engine::RectTransform>();
    auto& gemAnimation = gemObject->AddComponent<GemAnimation>();
    gemAnimation.endValue = 40;
    gemAnimation.duration = 1.0f;
    gemAnimation.ease = engine::Ease::Linear;
    title->gem = &gemAnimation;

    touchPanel = &Object("TouchPanel", &canvas);
    title->touchPanel = touchPanel;
    // Only the canvas is switched off: its children keep their own active flags and appear
    // together with it.
    canvas.SetActive(false);
}

void TestScene::BuildCharacterSelect() {
    players->characterSelectWindow = &Object("CharacterSelectWindow");
    players->gameStartButton = &Object("GameStartButton", players->characterSelectWindow.get());
}

void TestScene::BuildShop() {
    PowerUpManager& shop = *powerUp;
    engine::SceneObject& window = Object("PowerUpWindow");
    shop.powerUpWindow = &window;
    shopBackground = &window.AddComponent<engine::UiImage>();
    shop.windowBackground = shopBackground;
    shop.blue = NamedSprite("blue");
    shop.purple = NamedSprite("purple");
    shop.quitPanel = &Object("QuitPanel");
    shop.nextButton = &Object("NextButton", &window);
    shop.prevButton = &Object("PrevButton", &window);
    // The order counts: the priest is at index 0 and the shaman at 1.
    shop.characterImageList = {&Object("Priest", &window), &Object("Shaman", &window)};
    shop.sampleIcon = &Object("SampleIcon", &window).AddComponent<engine::UiImage>();
    shop.description = Label("Description", &window);
    shop.price = Label("Price", &window);
    shop.maxLevel = Label("MaxLevel", &window);

    engine::SceneObject& holder = Object("Boxes", &window);
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& object = Object("Box", &holder);
        auto& box = object.AddComponent<PowerUpBox>();
        box.button = &object.AddComponent<engine::UiButton>();
        box.titleText = Label("Title", &object);
        box.icon = &Object("Icon", &object).AddComponent<engine::UiImage>();
        // Three stars cover the highest maxLevel below, which is 3; the rows with maxLevel 2 leave
        // one star over.
        for (int s = 0; s < 3; ++s)
            box.starList.push_back(&Object("Star", &object));
        shop.powerUpBoxList.push_back(&box);
        // The same boxes are kept for the tests, which could not tell them apart by name because
        // both are called "Box".
        boxes.push_back(&box);
    }
    // The two pages differ in titles and prices, so a test can tell which one is in use: the first
    // step of row 0 costs 100 here and 1 on the second page.
    shop.powerUpDataList = {TalentRow(0, "Level", 3, {100, 200, 300}), TalentRow(1, "Life", 2, {10, 20})};
    shop.powerUpDataList2 = {TalentRow(0, "Level2", 3, {1, 2, 3}), TalentRow(1, "Life2", 2, {5, 6})};
    // Longer than the two rows shown, so a level read by any talent id from 0 to 8 stays in range.
    shop.powerUpLevelList = std::vector<int>(9, 0);
    shop.powerUpLevelList2 = std::vector<int>(9, 0);
    window.SetActive(false);
    shop.quitPanel->SetActive(false);
}

void TestScene::BuildSettingsWindow() {
    auto slider = [this](const char* name, float min, float max, float value) {
        auto& made = Object(name).AddComponent<engine::UiSlider>();
        // The range goes in before the value, since the camera's -18 would lie outside a range of
        // 0 to 1. Setting it without notice calls no listener while the window is half built.
        made.minValue = min;
        made.maxValue = max;
        made.SetValueWithoutNotify(value);
        return &made;
    };
    SettingsManager& s = *settings;
    // The sliders, handles and OK button are objects of their own, not children of this one, so
    // hiding the window does not hide them.
    s.settings = &Object("Settings");
    s.dontTouchPanel = &Object("DontTouchPanel");
    // BuildTitle must have run by now; the constructor's order and its check for the menus see to
    // that.
    s.titleCanvas = title->titleCanvas;
    // The camera sits at negative depth, so the lower number is farther from the field at 0: -20
    // is twice as far away as -10.
    s.nearCameraPos = -10;
    s.farCameraPos = -20;
    s.seSlider = slider("SESlider", 0, 1, 0.8f);
    s.bgmSlider = slider("BGMSlider", 0, 1, 0.5f);
    s.cameraSlider = slider("CameraSlider", -25, 0, -18);
    settingsBackground = &s.settings->AddComponent<engine::UiImage>();
    s.settingsBackground = settingsBackground;
    s.seHandle = &Object("SEHandle").AddComponent<engine::UiImage>();
    s.bgmHandle = &Object("BGMHandle").AddComponent<engine::UiImage>();
    s.cameraHandle = &Object("CameraHandle").AddComponent<engine::UiImage>();
    okButton = &Object("OkButton").AddComponent<engine::UiImage>();
    s.okButton = okButton;
    s.blueWindow = NamedSprite("blueWindow");
    s.redGemHandle = NamedSprite("redGemHandle");
    s.greenGemHandle = NamedSprite("greenGemHandle");
    s.greenButton = NamedSprite("greenButton");
    s.blueButton = NamedSprite("blueButton");
    s.settings->SetActive(false);
    s.dontTouchPanel->SetActive(false);
}

// ---- resultScreen

void TestScene::BuildAdverts() {
    // The count is static and would otherwise carry over from an earlier test in the same process.
    FlightCounter::flights = 0;
    // The manager gets this scene's own SDK, the one that Frames steps.
    ads->sdk = &sdk;
    // All four ids differ, so a test can tell which advert was asked for.
    ads->interstitialTestIDforAndroid = "test-interstitial";
    ads->interstitialProductionIDforAndroid = "interstitial";
    ads->rewardTestIDforAndroid = "test-reward";
    ads->rewardProductionIDforAndroid = "reward";
    ads->rewardLoadRetryTime = 3;
    ads->retryFlagText = Label("retryFlagText");
    ads->successText = Label("successText");
    ads->errorCodeText = Label("errorCodeText");
    sdk.SetFillDelay(0.1f);
    sdk.SetShowLength(1);
}

void TestScene::BuildResultScreen() {
    ResultScreen& r = result->screen;
    r.result = &Object("Result");
    r.timeText = Label("timeText");
    r.levelText = Label("levelText");
    r.enemyCountText = Label("enemyCountText");
    r.getGemText = Label("getGemText");
    coinTemplate = &scene.CreateTemplate("ResultCoin");
    // Coins copied from this template carry the counter, so a test can follow the flights through
    // the static count that BuildAdverts set to zero.
    coinTemplate->AddComponent<FlightCounter>();
    r.resultCoinTemplate = coinTemplate;
    r.resultCoinParent = &Object("ResultCoinParent");
    r.resultCoinMoveStartPos = &Object("Start");
    r.resultCoinMoveStartPos->SetPosition({400, 800, 0});
    r.resultCoinMoveEndPos = &Object("End");
    r.resultCoin = &Object("ResultCoin");
    r.upRightCoinText = Label("upRightCoinText");
    r.bottomCenterCoinText = Label("bottomCenterCoinText");
    r.adButton = &Object("adButton");
    r.adButtonText = Label("adButtonText");
    r.gotoTitleButton = &Object("gotoTitleButton");
    r.fireWorksEffect = &Object("fireWorksEffect");
    r.adButtonLightUp = &Object("adButtonLightUp");
    r.resultPanel = &Object("resultPanel");
    r.forfeitText = Label("forfeitText");
    // These objects are not children of the result object, so each one is hidden separately and a
    // test can watch it appear. The forfeit text is a component, hence the step to its scene
    // object.
    for (auto* hidden : {r.result.get(), r.resultCoin.get(), r.adButton.get(), r.gotoTitleButton.get(),
                         r.fireWorksEffect.get(), r.adButtonLightUp.get(), r.resultPanel.get(),
                         &r.forfeitText->sceneObject()})
        hidden->SetActive(false);
    r.waitCoinTweenTime = 0.5f;
    r.coinTweenTime = 0.1f;
    r.openADButtonTime = 0.5f;
    r.openTitleButtonTime = 1;
    // The second numbers add up to 100 (70 + 20 + 10), so as weights they can be read as
    // percentages.
    r.adLotteryList = {{2, 70}, {3, 20}, {5, 10}};
}

// ---- templates

engine::SceneObject& TestScene::PowerUpGemTemplate(const std::string& name, PowerUp kind) {
    engine::SceneObject& t = scene.CreateTemplate(name);
    t.AddComponent<PowerUpGem>().powerUp = kind;
    return t;
}

// Needs a field scene with the enemies part, where LoadField has made the gem. The caller may
// still change the returned enemy; Spawn then copies it as it stands.
Enemy& TestScene::EnemyTemplate(float maxHp) {
    engine::SceneObject& t = scene.CreateTemplate("Enemy");
    t.tag = "Enemy";
    t.AddComponent<engine::SpriteRenderer>();
    t.AddComponent<engine::RigidBody>();
    t.AddComponent<engine::CircleCollider>().radius = 0.4f;
    auto& enemy = t.AddComponent<Enemy>();
    enemy.maxHp = maxHp;
    enemy.damageAnchor = &scene.CreateTemplate("DamageAnchor", &t);
    enemy.sortAnchor = &scene.CreateTemplate("SortAnchor", &t);
    // With a single entry there is no other item to draw.
    enemy.dropItemList = {{gem, 1}};
    return enemy;
}

Enemy& TestScene::Spawn(const Enemy& enemyTemplate, engine::Vec3 at) {
    engine::SceneObject& made = scene.Instantiate(enemyTemplate.sceneObject(), at, 0, game->enemyField.get());
    // The new enemy has been through one frame when it is returned, but so has everything else in
    // the scene: spawning three enemies moves time on by three frames.
    scene.Frame(frame);
    return *made.GetComponent<Enemy>();
}

Enemy& TestScene::Standing(float maxHp, engine::Vec3 at) {
    Enemy& t = EnemyTemplate(maxHp);
    // Cleared before the spawn so that the copy has no drops either and its death leaves no item
    // behind. Each call uses a template of its own, so others keep their lists.
    t.dropItemList.clear();
    return Spawn(t, at);
}

engine::SceneObject& TestScene::Weapon(const char* name, float radius) {
    engine::SceneObject& t = scene.CreateTemplate(name);
    t.AddComponent<engine::SpriteRenderer>();
    // A kinematic body is moved by code and not by forces or impacts, and the trigger reports hits
    // without pushing the enemy.
    t.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    auto& trigger = t.AddComponent<engine::CircleCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
    return t;
}

Knife& TestScene::KnifeTemplate(float lifeTime) {
    auto& knife = Weapon("Knife", 0.5f).AddComponent<Knife>();
    knife.minAttackPower = 5;
    knife.moveSpeed = 10;
    // At speed 10 a lifeTime of 0.5 lets a knife fly about 5 units, which limits how far away a
    // target can stand.
    knife.lifeTime = lifeTime;
    // The manager holds one knife template, so a second call replaces the first.
    projectiles->knife = &knife;
    return knife;
}

DeathHand& TestScene::DeathHandTemplate(float lifeTime) {
    auto& hand = Weapon("DeathHand", 2).AddComponent<DeathHand>();
    hand.minAttackPower = 5;
    hand.lifeTime = lifeTime;
    hand.attackSpeed = 1;
    // Replaces the hand registered before, as with the knife. Its radius of 2 reaches four times
    // as far as the knife's 0.5.
    projectiles->deathHand = &hand;
    return hand;
}

Barrier& TestScene::AddBarrier() {
    engine::SceneObject& object = Object("Barrier", &HeroObject());
    auto& barrier = object.AddComponent<Barrier>();
    barrier.sprite = &object.AddComponent<engine::SpriteRenderer>();
    barrier.green = {0, 1, 0, 1};
    barrier.yellow = {1, 1, 0, 1};
    barrier.red = {1, 0, 0, 1};
    projectiles->barrier = &barrier;
    // Call AddBarrier once per scene: every call adds a listener, and two of them would spend two
    // charges for one event. The barrier is looked up when the event fires, so it is the one
    // registered at that time.
    hero->barrierEvent.AddListener([this] { projectiles->barrier->ReduceBarrier(); });
    return barrier;
}

engine::SceneObject& TestScene::PickupObject(const char* tag, engine::Vec3 at, engine::SceneObject* parent) {
    // The tag doubles as the object's name. A null parent means the common field for dropped
    // items, which the constructor has made.
    engine::SceneObject& object = Object(tag, parent ? parent : game->dropItemField.get());
    object.tag = tag;
    object.SetPosition(at);
    object.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    auto& trigger = object.AddComponent<engine::CircleCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.5f;
    return object;
}
