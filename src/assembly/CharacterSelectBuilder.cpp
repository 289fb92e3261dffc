/*
 * Builds the hero selection window and the panel behind it under the given canvas, and wires their
 * buttons. Colours and pulse settings go into PlayerManager first, because the boxes are coloured
 * from it. The boxes, prompt and start button follow, their references are stored in
 * PlayerManager, and finally the parts that start hidden are switched off. Taps reach
 * PlayerManager or TitleManager through their shared instances at the time of the tap.
 */
#include "assembly/CharacterSelectBuilder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/TitleManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "player/CharacterName.h"
#include "player/CharacterSelectButton.h"
#include "player/PlayerManager.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// The 9-slice window and box art: 8 sprite pixels of rim on every side.
constexpr engine::UiImage::Border kFrameBorder{8, 8, 8, 8};

// The object name is also the key of the box's section in the data, so renaming one means renaming
// the other.
struct CharacterBox {
    const char* objectName;
    CharacterName character;
};

// A box to tap: the selection frame, the character's picture and name inside it, and under it one
// line on what the hero does.
engine::UiImage& BuildBox(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                          engine::SceneObject& window, const CharacterBox& box, PlayerManager& manager) {
    // Two sources feed a box: the layout shared by all boxes (picture, name and role rectangles,
    // font sizes) and the entry with this hero's own position, frame and texts.
    const json& layout = Section(data, "box");
    const json& entry = Section(data, box.objectName);
    const float borderScale = SceneJson::Get<float>(layout, "borderScale");

    engine::UiImage& frame = UiBuilder::Sliced(scene, box.objectName, window, UiRect::Read(entry),
                                               sprites.Find("select_box"), kFrameBorder, borderScale);
    // Reads the manager's colour, so defaultColor must be set before any box is built.
    frame.color = manager.defaultColor;
    engine::SceneObject& object = frame.sceneObject();

    // Index of the hero's picture within the title_hero sheet.
    const int pictureFrame = SceneJson::Get<int>(entry, "pictureFrame");
    engine::UiImage& picture =
        UiBuilder::Image(scene, std::string(box.objectName) + "Picture", object,
                         UiRect::Read(Section(layout, "picture")), sprites.Find("title_hero", pictureFrame));
    // The picture covers part of the frame; without this it could catch the tap in place of the
    // button's own graphic.
    picture.raycastTarget = false;
    engine::UiText& name = UiBuilder::Text(
        scene, std::string(box.objectName) + "Name", object, UiRect::Read(Section(layout, "name")),
        SceneJson::Get<std::string>(entry, "label"), SceneJson::Get<float>(layout, "nameFontSize"));
    name.bold = true;
    engine::UiText& role = UiBuilder::Text(
        scene, std::string(box.objectName) + "Role", object, UiRect::Read(Section(layout, "role")),
        SceneJson::Get<std::string>(entry, "role"), SceneJson::Get<float>(layout, "roleFontSize"));
    role.color = SceneJson::GetColor(layout, "roleColor");

    auto& button = object.AddComponent<engine::UiButton>();
    button.targetGraphic = &frame;
    // Taken out as a plain int so the listener can hold a copy; the box itself is a loop element
    // that is gone long before a tap.
    const int id = static_cast<int>(box.character);
    // The manager is looked up on each tap instead of captured, so a tap with no PlayerManager
    // present does nothing.
    button.onClick.AddListener([id] {
        if (PlayerManager::Inst) PlayerManager::Inst->OnClickPlayerSelectButton(id);
    });
    object.AddComponent<CharacterSelectButton>();
    return frame;
}

}  // namespace

engine::SceneObject& BuildCharacterSelect(engine::Scene& scene, const nlohmann::json& data,
                                          const engine::SpriteLibrary& sprites, engine::SceneObject& canvas,
                                          PlayerManager& playerManager) {
    const json& pulse = Section(data, "pulse");
    // These colours have to come before the boxes, since BuildBox copies defaultColor into each
    // frame.
    playerManager.defaultColor = SceneJson::GetColor(pulse, "defaultColor");
    playerManager.targetColor = SceneJson::GetColor(pulse, "targetColor");
    playerManager.duration = SceneJson::Get<float>(pulse, "duration");
    playerManager.ease = SceneJson::GetEase(pulse, "ease");

    // Behind the window and over everything else on the canvas: a tap beside the window closes it.
    engine::UiImage& panel =
        UiBuilder::Image(scene, "CharacterTouchClosePanel", canvas, UiRect::Fill(), nullptr);
    panel.color = SceneJson::GetColor(data, "touchClosePanelColor");
    auto& close = panel.sceneObject().AddComponent<engine::UiButton>();
    close.onClick.AddListener([] {
        if (PlayerManager::Inst) PlayerManager::Inst->CloseCharacterWindow();
    });
    close.navigable = false;  // Esc and the pad's B close the window through it
    close.cancels = true;

    const json& windowData = Section(data, "window");
    // A sibling of the close panel, not its child, so the two are shown and hidden separately.
    engine::UiImage& windowImage = UiBuilder::Sliced(
        scene, "CharacterSelectWindow", canvas, UiRect::Read(windowData), sprites.Find("panel"), kFrameBorder,
        SceneJson::Get<float>(windowData, "borderScale"));
    engine::SceneObject& window = windowImage.sceneObject();

    const json& heading = Section(data, "heading");
    UiBuilder::Text(scene, "CharacterSelectHeading", window, UiRect::Read(heading),
                    SceneJson::Get<std::string>(heading, "text"), SceneJson::Get<float>(heading, "fontSize"))
        .bold = true;

    // Drops boxes from an earlier build, so the list holds only those of this window.
    playerManager.characterBoxList.clear();
    // This order is the order of characterBoxList. Where a box appears on screen comes from its
    // own entry in the data, so moving it there leaves the list unchanged.
    for (const CharacterBox& box : {CharacterBox{"BattlePriestBox", CharacterName::BattlePriest},
                                    CharacterBox{"ShamanBox", CharacterName::Shaman}}) {
        playerManager.characterBoxList.push_back(&BuildBox(scene, data, sprites, window, box, playerManager));
    }

    const json& start = Section(data, "startButton");
    engine::UiButton& startButton = UiBuilder::Button(
        scene, "GameStartButton", window, UiRect::Read(start), sprites.Find("button"),
        SceneJson::Get<std::string>(start, "text"), SceneJson::Get<float>(start, "fontSize"));
    // Like the box listeners, this finds its manager when tapped and does nothing if there is
    // none.
    startButton.onClick.AddListener([] {
        if (TitleManager::Inst) TitleManager::Inst->GameStart();
    });

    const json& prompt = Section(data, "prompt");
    engine::UiText& promptText = UiBuilder::Text(
        scene, "SelectYourCharacterText", window, UiRect::Read(prompt),
        SceneJson::Get<std::string>(prompt, "text"), SceneJson::Get<float>(prompt, "fontSize"));

    // PlayerManager gets the scene objects, not the UI components, because what it needs from them
    // is the whole object with its children.
    playerManager.characterSelectWindow = &window;
    playerManager.touchClosePanel = &panel.sceneObject();
    playerManager.gameStartButton = &startButton.sceneObject();
    playerManager.selectYourCharacterText = &promptText.sceneObject();

    // Only the button is switched off by itself; the prompt stays active, so opening the window
    // shows the prompt and no start button.
    startButton.sceneObject().SetActive(false);
    // The window and panel are hidden last, after everything is built and wired. Hiding the window
    // hides its boxes, heading and prompt with it.
    window.SetActive(false);
    panel.sceneObject().SetActive(false);
    return window;
}
