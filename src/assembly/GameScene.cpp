/*
 * Assembles the whole scene in one pass. The managers are created first, since the builders that
 * follow write their results into them, and the remaining steps run in dependency order: the
 * camera before the enemy templates, the HUD before what hangs on its canvas, the hero before its
 * weapons and garlic, the title before the screens that take its object. Data passes between steps
 * through the returned objects and through pointers stored in the managers, so moving a call can
 * leave a later one with a null pointer.
 */
#include "assembly/GameScene.h"

#include <filesystem>
#include <memory>

#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/TitleManager.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimatorOutput.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "meta/PowerUpManager.h"
#include "meta/SaveManager.h"
#include "meta/SettingsManager.h"
#include "pickups/ExpManager.h"
#include "pickups/UpgradeManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "presentation/HudVisibility.h"
#include "presentation/MapManager.h"
#include "presentation/SoundManager.h"
#include "results/ADManager.h"
#include "results/ResultManager.h"
#include "assembly/AdsBuilder.h"
#include "assembly/BattleHudBuilder.h"
#include "assembly/BuildContext.h"
#include "assembly/CharacterSelectBuilder.h"
#include "assembly/EnemyTemplatesBuilder.h"
#include "assembly/ExpHudBuilder.h"
#include "assembly/FieldBuilder.h"
#include "assembly/FocusBuilder.h"
#include "assembly/GarlicBuilder.h"
#include "assembly/HeroBuilder.h"
#include "assembly/HintsBuilder.h"
#include "assembly/HudBuilder.h"
#include "assembly/ItemHudBuilder.h"
#include "assembly/PickupsBuilder.h"
#include "assembly/ResultBuilder.h"
#include "assembly/RunParametersData.h"
#include "assembly/SceneJson.h"
#include "assembly/SettingsBuilder.h"
#include "assembly/ShopBuilder.h"
#include "assembly/SoundManagerBuilder.h"
#include "assembly/TitleBuilder.h"
#include "assembly/WeaponsBuilder.h"
#include "weapons/ProjectilesManager.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// The reference points at the component owned by its new scene object, so it is valid only as long
// as that object exists.
template <class T>
T& AddManager(engine::Scene& scene, const char* name) {
    return scene.CreateObject(name).AddComponent<T>();
}

// The sixteen managers, one object each, named after their class.
struct Managers {
    ADManager& ad;
    DebugManager& debug;
    EnemyGenerator& enemyGenerator;
    ExpManager& exp;
    GameManager& game;
    MapManager& map;
    PlayerManager& player;
    PowerUpManager& powerUp;
    ProjectilesManager& projectiles;
    ResultManager& result;
    SaveManager& save;
    SettingsManager& settings;
    SoundManager& sound;
    TimeManager& time;
    TitleManager& title;
    UpgradeManager& upgrade;
};

// Aggregate initialisation follows the member order of Managers, so a new manager must be added at
// the same position in both. The braces also fix the order in which the objects are created: top
// to bottom.
Managers CreateManagers(engine::Scene& scene) {
    return {
        AddManager<ADManager>(scene, "ADManager"),
        AddManager<DebugManager>(scene, "DebugManager"),
        AddManager<EnemyGenerator>(scene, "EnemyGenerator"),
        AddManager<ExpManager>(scene, "ExpManager"),
        AddManager<GameManager>(scene, "GameManager"),
        AddManager<MapManager>(scene, "MapManager"),
        AddManager<PlayerManager>(scene, "PlayerManager"),
        AddManager<PowerUpManager>(scene, "PowerUpManager"),
        AddManager<ProjectilesManager>(scene, "ProjectilesManager"),
        AddManager<ResultManager>(scene, "ResultManager"),
        AddManager<SaveManager>(scene, "SaveManager"),
        AddManager<SettingsManager>(scene, "SettingsManager"),
        AddManager<SoundManager>(scene, "SoundManager"),
        AddManager<TimeManager>(scene, "TimeManager"),
        AddManager<TitleManager>(scene, "TitleManager"),
        AddManager<UpgradeManager>(scene, "UpgradeManager"),
    };
}

void ConfigureDebug(const json& data, DebugManager& debug) {
    debug.isDebugMode = SceneJson::Get<bool>(data, "isDebugMode");
    debug.isNoDamage = SceneJson::Get<bool>(data, "isNoDamage");
    debug.haveKnifes = SceneJson::Get<int>(data, "haveKnifes");
}

// The main camera looks at the field from the settings' depth; each run hangs it under the hero.
void BuildCamera(engine::Scene& scene, const Managers& m) {
    engine::SceneObject& object = scene.CreateObject("MainCamera");
    object.tag = engine::Camera::kMainTag;
    // BuildGameScene reads this pointer back to give the enemy templates their view object.
    m.game.cameraMain = &object.AddComponent<engine::Camera>();
    // Needs cameraPosition to be loaded already; otherwise the camera would keep the depth of the
    // settings' initial value.
    object.SetPosition({0, 0, static_cast<float>(m.settings.cameraPosition)});
}

// Plain parents of everything spawned during a run, and the hero's waiting point.
void BuildFieldContainers(engine::Scene& scene, GameManager& game) {
    game.projectilesField = &scene.CreateObject("ProjectilesField");
    game.damageTextField = &scene.CreateObject("DamageTextField");
    game.dropItemField = &scene.CreateObject("DropItemField");
    game.enemyField = &scene.CreateObject("EnemyField");
    game.gameStartPos = &scene.CreateObject("GameStartPos");
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const std::string& assetsDir) {
    const std::filesystem::path assets = assetsDir;
    const std::filesystem::path data = assets / "scene";
    // Shared ownership, because the animator output and the item HUD are handed the pointer itself
    // while the other builders get a plain reference. The renderer is taken from the UI system
    // here, so it has to be set on the scene beforehand.
    auto sprites = std::make_shared<const engine::SpriteLibrary>(
        engine::SpriteLibrary::LoadAssets(assets, scene.System<engine::UiSystem>().renderer()));
    // Kept in a variable because its debug, settings and sound sections are read at separate
    // steps. The other data files are temporaries that last only for their builder's call, so a
    // builder must not keep references into its JSON.
    const json game = SceneJson::Load(data / "game.json");

    Managers m = CreateManagers(scene);
    ConfigureDebug(Section(game, "debug"), m.debug);
    // Has to come before BuildCamera, which places the camera at this depth.
    m.settings.cameraPosition = SceneJson::Get<int>(Section(game, "settings"), "cameraPosition");
    ReadRunParameters(SceneJson::Load(data / "run_parameters.json"), m.game);
    BuildSoundManager(scene, Section(game, "sound"), m.sound, assets / "audio" / "sounds.json");

    // One animator output serves the builders that receive this context, so they do not each make
    // their own.
    const BuildContext art{*sprites, std::make_shared<engine::SpriteAnimatorOutput>(sprites)};
    BuildCamera(scene, m);
    // The camera's object becomes the context's view, the parent of the spawn areas, so
    // BuildCamera must have run.
    BuildEnemyTemplates(scene, SceneJson::Load(data / "enemies.json"),
                        {art, m.game.cameraMain->sceneObject(), m.enemyGenerator, m.game});
    BuildFieldContainers(scene, m.game);
    BuildField(scene, SceneJson::Load(data / "field.json"), *sprites, m.map);

    // The HUD's canvas is reused below by the battle, hero, item, experience and hint builders,
    // and its joystick goes to the hero.
    Hud hud = BuildHud(scene, SceneJson::Load(data / "hud.json"), *sprites, m.game);
    BuildBattleHud(scene, SceneJson::Load(data / "battle.json"), *sprites, hud.canvas, m.game, m.time);
    // From here on m.game.player is dereferenced without a check: by the map's hero, the weapons
    // and the garlic. None of those lines can move above this one.
    BuildHero(scene, SceneJson::Load(data / "hero.json"), {art, hud.canvas, hud.joystick, m.game, m.player});
    m.map.hero = &m.game.player->sceneObject();
    BuildWeapons(scene, SceneJson::Load(data / "weapons.json"), {art, *m.game.player, m.projectiles});
    BuildItemHud(scene, SceneJson::Load(data / "items.json"), sprites, hud.canvas, m.upgrade);
    BuildGarlic(scene, SceneJson::Load(data / "garlic.json"), {art, *m.game.player});
    BuildPickups(scene, SceneJson::Load(data / "pickups.json"), {art, m.game});
    BuildExpHud(scene, SceneJson::Load(data / "exp_hud.json"), *sprites, hud.canvas, m.exp);

    // The returned title object is passed to the character selection and the settings, and
    // HudVisibility watches it as its titleCanvas.
    engine::SceneObject& title =
        BuildTitle(scene, SceneJson::Load(data / "title.json"), *sprites, m.title, m.game);
    BuildCharacterSelect(scene, SceneJson::Load(data / "select.json"), *sprites, title, m.player);
    BuildShop(scene, SceneJson::Load(data / "shop.json"), *sprites, m.powerUp);
    BuildSettings(scene, SceneJson::Load(data / "settings.json"), *sprites, title, m.settings);
    // Holds both objects by pointer and sits on an object of its own, so it does not depend on the
    // HUD or the title being active.
    auto& hudVisibility = scene.CreateObject("HudVisibility").AddComponent<HudVisibility>();
    hudVisibility.hud = &hud.canvas;
    hudVisibility.titleCanvas = &title;
    BuildHints(scene, SceneJson::Load(data / "hints.json"), *sprites, hud.canvas, m.title);
    BuildResult(scene, SceneJson::Load(data / "result.json"), *sprites, m.result);
    BuildAds(scene, SceneJson::Load(data / "ads.json"), m.ad);
    BuildFocus(scene, SceneJson::Load(data / "focus.json"), *sprites);
    // Comes after all the builders, when the objects they create and the pointers they store are
    // in place.
    m.game.CoinTextUpdate();
}
