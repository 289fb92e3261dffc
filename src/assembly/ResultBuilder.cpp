/*
 * Builds the result screen's objects in one pass and records them in the manager's ResultScreen,
 * so that the manager can later show, fill and animate them. BuildResult makes the canvas, the
 * veil and the window, then hands the window and the same ResultScreen to helpers for the figures,
 * the coins and the bonus. The window and its parts hang under the veil and are hidden with it;
 * the run's coin group hangs on the canvas and is switched off by itself. Button presses reach the
 * manager through ResultManager::Inst, looked up at the time of the press.
 */
#include "assembly/ResultBuilder.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "results/FireworkBurst.h"
#include "results/ResultManager.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// Over the game-over window, under the floating texts.
constexpr int kResultSortOrder = 35;
// The edge strips of the "panel" art that keep their shape while the middle stretches to the
// window's size.
constexpr engine::UiImage::Border kPanelBorder{8, 8, 8, 8};

// A text whose rect, size and colour come from a single data object; alignment and weight are left
// to the caller.
engine::UiText& Label(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                      const json& data, const std::string& text) {
    engine::UiText& label = UiBuilder::Text(scene, name, parent, UiRect::Read(data), text,
                                            SceneJson::Get<float>(data, "fontSize"));
    label.color = SceneJson::GetColor(data, "color");
    return label;
}

// One "name ... value" line of the run's figures; returns the value label.
engine::UiText& FigureRow(engine::Scene& scene, engine::SceneObject& window, const json& row,
                          const json& style) {
    // The row's "value" string is both a field name and the stem of the object names: "timeText"
    // gives the line "timeTextRow", the caption "timeTextName" and the figure "timeText".
    const std::string value = SceneJson::Get<std::string>(row, "value");
    engine::SceneObject& line = UiBuilder::Object(scene, value + "Row", window, UiRect::Read(row));
    const float fontSize = SceneJson::Get<float>(style, "fontSize");
    // Caption and figure both fill the whole line; they stay apart only because one is aligned
    // left and the other right.
    engine::UiText& name = UiBuilder::Text(scene, value + "Name", line, UiRect::Fill(),
                                           SceneJson::Get<std::string>(row, "name"), fontSize);
    name.alignment = engine::TextAlign::MiddleLeft;
    name.color = SceneJson::GetColor(style, "nameColor");
    engine::UiText& figure = UiBuilder::Text(scene, value, line, UiRect::Fill(), "0", fontSize);
    figure.alignment = engine::TextAlign::MiddleRight;
    figure.color = SceneJson::GetColor(style, "valueColor");
    figure.bold = true;
    return figure;
}

// Makes a line per entry of "rows" and binds its figure to the ResultScreen field of the same
// name. Without "rows" no line is made and the four fields stay as they were.
void BuildFigures(engine::Scene& scene, const json& data, engine::SceneObject& window, ResultScreen& result) {
    const json& style = Section(data, "rowStyle");
    for (const json& row : data.value("rows", json::array())) {
        engine::UiText& figure = FigureRow(scene, window, row, style);
        const std::string value = SceneJson::Get<std::string>(row, "value");
        // The data's names must match these strings exactly. A row with another name is still
        // drawn but bound to no field, so it keeps its "0"; if two rows share a name, the field
        // points to the later one.
        if (value == "timeText") result.timeText = &figure;
        if (value == "levelText") result.levelText = &figure;
        if (value == "enemyCountText") result.enemyCountText = &figure;
        if (value == "getGemText") result.getGemText = &figure;
    }
}

// A point of the canvas that a coin flight starts or ends at.
engine::SceneObject& FlightPoint(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                                 const json& data) {
    // Only the place matters, so the size from the data is dropped and the rect shrinks to a
    // point.
    UiRect rect = UiRect::Read(data);
    rect.size = {0, 0};
    return UiBuilder::Object(scene, name, parent, rect);
}

// Builds both coin counters and what the flight between them needs: the coin template, a parent
// for the flying coins and the two end points. The run's counter sits on the canvas and the
// credited one in the window, so the flight crosses from one to the other.
void BuildCoins(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                engine::SceneObject& canvas, engine::SceneObject& window, ResultScreen& result) {
    // May be null when the library has no such sprite; the template below checks for that before
    // copying it.
    const engine::Sprite* coin = sprites.Find("coin");
    const json& credited = Section(data, "creditedCoins");
    UiBuilder::Image(scene, "CreditedCoinIcon", window, UiRect::Read(Section(credited, "icon")), coin)
        .raycastTarget = false;
    engine::UiText& creditedText =
        Label(scene, "bottomCenterCoinText", window, Section(credited, "text"), "0");
    creditedText.alignment = engine::TextAlign::MiddleLeft;
    creditedText.bold = true;
    result.bottomCenterCoinText = &creditedText;

    // The names here differ only in case: "resultCoin" is the group that holds the run's counter,
    // while "ResultCoin" further down is the template of one flying coin.
    const json& run = Section(data, "runCoins");
    engine::SceneObject& group =
        UiBuilder::Object(scene, "resultCoin", canvas, UiRect::Read(Section(run, "group")));
    UiBuilder::Image(scene, "RunCoinIcon", group, UiRect::Read(Section(run, "icon")), coin).raycastTarget =
        false;
    engine::UiText& runText = Label(scene, "upRightCoinText", group, Section(run, "text"), "000000");
    runText.alignment = engine::TextAlign::MiddleRight;
    runText.bold = true;  // it lies exactly over the battle HUD's coin counter, and reads the same
    result.upRightCoinText = &runText;
    result.resultCoin = &group;
    // The group is not under the veil, so hiding the veil would leave it on screen; it needs its
    // own switch.
    group.SetActive(false);

    // Put together by hand rather than through UiBuilder, since a template has no parent here.
    // Only its size is set; whoever makes a copy has to place it.
    engine::SceneObject& flying = scene.CreateTemplate("ResultCoin");
    auto& rect = flying.AddComponent<engine::RectTransform>();
    rect.sizeDelta = SceneJson::GetVec2(Section(data, "flyingCoin"), "size");
    auto& image = flying.AddComponent<engine::UiImage>();
    if (coin) image.sprite = *coin;
    image.preserveAspect = true;
    image.raycastTarget = false;
    result.resultCoinTemplate = &flying;
    result.resultCoinParent = &UiBuilder::Object(scene, "ResultCoinParent", canvas, UiRect::Fill());
    // The start is measured against the canvas, like the run's counter, and the end against the
    // window, so the end point follows the window if that is moved in the data.
    result.resultCoinMoveStartPos =
        &FlightPoint(scene, "ResultCoinStart", canvas, Section(data, "flightStart"));
    result.resultCoinMoveEndPos = &FlightPoint(scene, "ResultCoinEnd", window, Section(data, "flightEnd"));
}

// Makes the advert button with its glow, its fireworks and the notice. The glow and the fireworks
// are made before the button so that they lie behind it.
void BuildBonus(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                engine::SceneObject& window, ResultScreen& result) {
    const json& glowData = Section(data, "glow");
    engine::UiImage& glow =
        UiBuilder::Image(scene, "adButtonLightUp", window, UiRect::Read(glowData), sprites.Find("glow"));
    // Stretches the glow to the rect of the data instead of keeping the picture's own proportions.
    glow.preserveAspect = false;
    glow.raycastTarget = false;
    glow.color = SceneJson::GetColor(glowData, "color");
    result.adButtonLightUp = &glow.sceneObject();

    engine::SceneObject& fireworks = UiBuilder::Object(scene, "fireWorksEffect", window, UiRect::Fill());
    const json& look = Section(data, "fireworkBurst");
    // Raised before use, so the bursts are named from 1: "Firework1", "Firework2" and so on.
    int count = 0;
    for (const json& burst : data.value("fireworks", json::array())) {
        engine::UiImage& image = UiBuilder::Image(scene, "Firework" + std::to_string(++count), fireworks,
                                                  UiRect::Read(burst), sprites.Find("firework"));
        image.raycastTarget = false;
        auto& motion = image.sceneObject().AddComponent<FireworkBurst>();
        // Duration and starting scale are shared through "fireworkBurst"; only the delay is each
        // burst's own, which is what sets them off one after another.
        motion.duration = SceneJson::Get<float>(look, "duration");
        motion.startScale = SceneJson::Get<float>(look, "startScale");
        motion.delay = SceneJson::Get<float>(burst, "delay");
    }
    result.fireWorksEffect = &fireworks;

    const json& buttonData = Section(data, "adButton");
    engine::UiButton& button = UiBuilder::Button(
        scene, "adButton", window, UiRect::Read(buttonData), sprites.Find("button"),
        SceneJson::Get<std::string>(buttonData, "caption"), SceneJson::Get<float>(buttonData, "fontSize"));
    button.onClick.AddListener([] { ResultManager::Inst->OnlickADButton(); });
    result.adButton = &button.sceneObject();
    // The caption was made by UiBuilder::Button inside the button, so it is fetched from the
    // children to let the manager change its words.
    result.adButtonText = button.sceneObject().GetComponentInChildren<engine::UiText>();

    // Said when a rewarded advert was closed before its end.
    const json& notice = Section(data, "forfeitNotice");
    result.forfeitText = &Label(scene, "forfeitText", window, notice, SceneJson::Get<std::string>(notice, "text"));

    // These four sit in the window but must not appear along with it, so each is switched off by
    // itself. The bursts need no switch of their own, being children of the fireworks object.
    for (engine::SceneObject* hidden :
         {&glow.sceneObject(), &fireworks, &button.sceneObject(), &result.forfeitText->sceneObject()})
        hidden->SetActive(false);
}

// A button of the window's bottom, hidden until the title button's time comes.
engine::SceneObject& LeavingButton(engine::Scene& scene, const std::string& name, const json& data,
                                   const engine::SpriteLibrary& sprites, engine::SceneObject& window,
                                   void (ResultManager::*press)()) {
    // Both leaving buttons share this look; they differ in name, data section and the method they
    // call.
    engine::UiButton& button = UiBuilder::Button(
        scene, name, window, UiRect::Read(data), sprites.Find("button"),
        SceneJson::Get<std::string>(data, "label"), SceneJson::Get<float>(data, "fontSize"));
    // The method pointer is copied into the listener, because the parameter is gone by the time
    // the button is pressed.
    button.onClick.AddListener([press] { (ResultManager::Inst.get()->*press)(); });
    button.sceneObject().SetActive(false);
    return button.sceneObject();
}

// Copies the screen's timings and the lottery's rows of value and probability. The probabilities
// are taken as written: nothing here checks or scales their sum.
void ReadTimesAndLottery(const json& data, ResultScreen& result) {
    result.waitCoinTweenTime = SceneJson::Get<float>(data, "waitCoinTweenTime");
    result.coinTweenTime = SceneJson::Get<float>(data, "coinTweenTime");
    result.openADButtonTime = SceneJson::Get<float>(data, "openADButtonTime");
    result.openTitleButtonTime = SceneJson::Get<float>(data, "openTitleButtonTime");
    // Rows are appended to whatever the list holds, so a second call on the same ResultScreen
    // would double them.
    for (const json& row : data.value("lottery", json::array()))
        result.adLotteryList.push_back(
            {SceneJson::Get<int>(row, "value"), SceneJson::Get<float>(row, "probability")});
}

}  // namespace

void BuildResult(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                 ResultManager& manager) {
    // A reference into the manager, not a copy: what the helpers set is in the manager at once.
    ResultScreen& result = manager.screen;
    engine::SceneObject& canvas = UiBuilder::Canvas(scene, "ResultCanvas", kResultSortOrder).sceneObject();
    // The veil has no sprite, just a colour over the whole canvas. As the window's parent it also
    // serves as the switch for the screen.
    engine::UiImage& veil = UiBuilder::Image(scene, "ResultVeil", canvas, UiRect::Fill(), nullptr);
    veil.color = SceneJson::GetColor(data, "veilColor");
    engine::UiImage& window =
        UiBuilder::Sliced(scene, "ResultWindow", veil.sceneObject(), UiRect::Read(Section(data, "window")),
                          sprites.Find("panel"), kPanelBorder, SceneJson::Get<float>(data, "borderScale"));
    engine::SceneObject& windowObject = window.sceneObject();

    const json& title = Section(data, "title");
    Label(scene, "ResultTitle", windowObject, title, SceneJson::Get<std::string>(title, "text")).bold = true;
    BuildFigures(scene, data, windowObject, result);
    BuildCoins(scene, data, sprites, canvas, windowObject, result);
    BuildBonus(scene, data, sprites, windowObject, result);
    result.gotoTitleButton = &LeavingButton(scene, "gotoTitleButton", Section(data, "titleButton"), sprites,
                                            windowObject, &ResultManager::DoneButton);
    result.saveReplayButton = &LeavingButton(scene, "saveReplayButton", Section(data, "saveReplayButton"),
                                             sprites, windowObject, &ResultManager::SaveReplayButton);

    // Above the window's buttons: takes every press until the bonus is offered.
    engine::UiImage& panel =
        UiBuilder::Image(scene, "ResultPanel", veil.sceneObject(), UiRect::Fill(), nullptr);
    // Fully transparent but still a raycast target, so it blocks presses without being seen.
    panel.color = engine::Color::Clear();
    result.resultPanel = &panel.sceneObject();
    panel.sceneObject().SetActive(false);

    ReadTimesAndLottery(data, result);
    // The manager gets the veil, not the window: activating it brings up the window and those
    // children that were not switched off by themselves.
    result.result = &veil.sceneObject();
    veil.sceneObject().SetActive(false);
}
