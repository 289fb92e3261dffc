/*
 * Builds the title screen's object tree from JSON and wires it together: each helper adds one part
 * under the canvas, copies its settings from the data and stores a pointer in TitleManager.
 * BuildTitle depends on the order of its calls: the logo must exist before the purse can be tied
 * to its arrival, and the touch panel comes last so that it lies over the buttons. Clicks reach
 * the managers through their static Inst pointers. The finished canvas is left inactive for other
 * code to open.
 */
#include "assembly/TitleBuilder.h"

#include <string>

#include "core/GameManager.h"
#include "core/GemAnimation.h"
#include "core/HeroAnimation.h"
#include "core/LogoAnimation.h"
#include "core/TIttleButtonSE.h"
#include "core/TitleButton.h"
#include "core/TitleManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpManager.h"
#include "meta/SettingsManager.h"
#include "player/PlayerManager.h"
#include "presentation/AspectKeeper.h"
#include "assembly/PurseBuilder.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;

constexpr int kTitleSortOrder = 20;

using SceneJson::Section;

// One data section serves twice: UiRect::Read takes the placement keys from it, and the remaining
// keys set up the slide. BuildTitle later reaches this component through title.logo to set
// shownOnArrival.
void BuildLogo(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
               engine::SceneObject& canvas, TitleManager& title) {
    engine::UiImage& image =
        UiBuilder::Image(scene, "Logo", canvas, UiRect::Read(data), sprites.Find("logo"));
    auto& logo = image.sceneObject().AddComponent<LogoAnimation>();
    logo.startPosY = SceneJson::Get<float>(data, "startPosY");
    logo.targetPosY = SceneJson::Get<float>(data, "targetPosY");
    logo.duration = SceneJson::Get<float>(data, "duration");
    logo.ease = SceneJson::GetEase(data, "ease");
    title.logo = &logo;
}

void BuildHeroPicture(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                      engine::SceneObject& canvas, TitleManager& title) {
    // "frame" picks one picture out of the sheet. If the lookup gives null, the image is still
    // made, just without a sprite.
    const engine::Sprite* picture = sprites.Find("title_hero", SceneJson::Get<int>(data, "frame"));
    engine::UiImage& image = UiBuilder::Image(scene, "TitleHero", canvas, UiRect::Read(data), picture);
    auto& hero = image.sceneObject().AddComponent<HeroAnimation>();
    hero.expansionScale = SceneJson::Get<float>(data, "expansionScale");
    hero.duration = SceneJson::Get<float>(data, "duration");
    title.hero = &hero;
}

// The gem bobs around the anchor's centre: its own anchored position is reset to (0, 0) each time.
void BuildGem(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
              engine::SceneObject& canvas, TitleManager& title) {
    // The anchor takes the placement from the data, and the gem under it gets a default centred
    // rect with only its size set. Resetting the gem to (0, 0) therefore brings it back to the
    // designer's spot; animating the anchor itself would lose that placement.
    engine::SceneObject& anchor = UiBuilder::Object(scene, "GemAnchor", canvas, UiRect::Read(data));
    UiRect gemRect;
    gemRect.size = SceneJson::GetVec2(data, "size");
    engine::UiImage& image = UiBuilder::Image(scene, "Gem", anchor, gemRect, sprites.Find("gem_big"));
    // The gem is decoration, so it must not catch presses meant for other things.
    image.raycastTarget = false;
    auto& gem = image.sceneObject().AddComponent<GemAnimation>();
    gem.endValue = SceneJson::Get<float>(data, "endValue");
    gem.duration = SceneJson::Get<float>(data, "duration");
    gem.ease = SceneJson::GetEase(data, "ease");
    title.gem = &gem;
}


// TitleButton sits on the outer holder and the buttons in the inner group it points to, so
// deactivating the group does not deactivate the component along with it.
void BuildButtons(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                  engine::SceneObject& canvas, TitleManager& title) {
    engine::SceneObject& holder = UiBuilder::Object(scene, "TitleButton", canvas, UiRect::Fill());
    engine::SceneObject& group = UiBuilder::Object(scene, "ButtonGroup", holder, UiRect::Fill());
    group.AddComponent<TIttleButtonSE>();
    auto& titleButton = holder.AddComponent<TitleButton>();
    titleButton.buttonGroup = &group;
    titleButton.duration = SceneJson::Get<float>(data, "duration");
    title.titleButton = &titleButton;

    const engine::Sprite* face = sprites.Find("button");
    const float fontSize = SceneJson::Get<float>(data, "fontSize");
    const json& buttons = Section(data, "buttons");
    // The name is both the key of the button's data section and the name of its scene object, so
    // renaming a button here means renaming its key in the data too. Face and font size are shared
    // by the buttons; rect and label are read for each one.
    auto make = [&](const char* name) -> engine::UiButton& {
        const json& button = Section(buttons, name);
        return UiBuilder::Button(scene, name, group, UiRect::Read(button), face,
                                 SceneJson::Get<std::string>(button, "label"), fontSize);
    };
    // The handlers capture nothing and read Inst at the moment of the click, so the managers need
    // not exist while the title is being built, but they must by the time a button can be pressed.
    make("OpenCharacterSelect").onClick.AddListener([] { PlayerManager::Inst->OpenCharacterSelect(); });
    make("OpenPowerUp").onClick.AddListener([] { PowerUpManager::Inst->OpenPowerUp(); });
    make("OpenSettings").onClick.AddListener([] { SettingsManager::Inst->OpenSettings(); });
}

// Nothing of this panel is seen, yet the image is needed as the surface that presses land on; the
// button on the same object turns them into HurryStart.
void BuildTouchPanel(engine::Scene& scene, engine::SceneObject& canvas, TitleManager& title) {
    engine::UiImage& panel = UiBuilder::Image(scene, "touchPanel", canvas, UiRect::Fill(), nullptr);
    panel.color = engine::Color::Clear();
    auto& hurry = panel.sceneObject().AddComponent<engine::UiButton>();
    hurry.onClick.AddListener([] { TitleManager::Inst->HurryStart(); });
    hurry.navigable = false;  // a tap anywhere, or Esc or the pad's B, skips the intro
    hurry.cancels = true;
    title.touchPanel = &panel.sceneObject();
}

}  // namespace

engine::SceneObject& BuildTitle(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                                TitleManager& titleManager, GameManager& gameManager) {
    engine::Canvas& canvas = UiBuilder::Canvas(scene, "TitleCanvas", kTitleSortOrder);
    engine::SceneObject& root = canvas.sceneObject();
    auto& aspect = root.AddComponent<AspectKeeper>();
    // This lookup relies on UiBuilder::Canvas having already added a RectTransform to the canvas
    // object.
    aspect.titleCanvas = root.GetComponent<engine::RectTransform>();
    aspect.titleCanvasScaler = &canvas;
    titleManager.titleCanvas = &root;

    UiBuilder::Image(scene, "TitleBackground", root, UiRect::Fill(), nullptr).color =
        SceneJson::GetColor(data, "backgroundColor");
    BuildLogo(scene, Section(data, "logo"), sprites, root, titleManager);
    BuildHeroPicture(scene, Section(data, "hero"), sprites, root, titleManager);
    BuildGem(scene, Section(data, "gem"), sprites, root, titleManager);
    // Has to come after BuildLogo, because titleManager.logo is dereferenced just below. The
    // label's parent is handed over, not the label, so that the icon beside it is revealed too.
    gameManager.coinText = &BuildPurse(scene, Section(data, "purse"), sprites, root, "");
    // The logo slides down across the purse's corner: the purse shows once the logo has landed.
    titleManager.logo->shownOnArrival = gameManager.coinText->sceneObject().parent();
    BuildButtons(scene, Section(data, "titleButton"), sprites, root, titleManager);
    BuildTouchPanel(scene, root, titleManager);

    root.SetActive(false);  // opened once the splash is over
    return root;
}
