/*
 * Builds the settings canvas: the pause button, a panel that covers the screen, and the window
 * with its sliders, OK button and give-up part. BuildSettings first copies the data's camera
 * positions and the sprites into the SettingsManager, because later steps use the sprites stored
 * there. The sliders come from a table that ties each to its manager fields and to the method that
 * applies its value. Listeners find the manager through SettingsManager::Inst when they fire and
 * do nothing if there is none. The pause button, the panel and the window end up hidden.
 */
#include "assembly/SettingsBuilder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSlider.h"
#include "meta/SettingsManager.h"
#include "assembly/GiveUpBuilder.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

// The window wears button art on the title: the button border fits both looks.
constexpr engine::UiImage::Border kWindowBorder{8, 6, 8, 6};
// Frame numbers within the "gem_handle" sprites; they must follow the order of the frames there.
constexpr int kRedHandle = 0;
constexpr int kGreenHandle = 1;

// Copies the sprite if it was found; otherwise the field keeps what it had, so missing art does
// not stop the build.
void Take(engine::Sprite& field, const engine::Sprite* sprite) {
    if (sprite) field = *sprite;
}

// The words at a slider's two ends ("ends": [left, right]), under the track, each flush with its end.
void BuildEndLabels(engine::Scene& scene, const json& row, const json& entry, const std::string& name,
                    engine::SceneObject& track) {
    // The words are optional: with no "ends", or a list that does not hold exactly two, the slider
    // gets none and nothing is logged.
    const json ends = entry.value("ends", json::array());
    if (ends.size() != 2) return;
    const json& look = Section(row, "endLabel");
    const engine::Vec2 size = SceneJson::GetVec2(look, "size");
    const float below = SceneJson::Get<float>(look, "below");
    struct End {
        const char* suffix;
        float anchorX;
        engine::TextAlign alignment;
    };
    const End sides[] = {{"Left", 0, engine::TextAlign::UpperLeft}, {"Right", 1, engine::TextAlign::UpperRight}};
    for (std::size_t i = 0; i < 2; ++i) {
        UiRect rect;
        // Anchored to a bottom corner of the track and hung by the label's own top corner on the
        // same side. With "below" at 6, the label's top edge lies 6 under the track's bottom edge,
        // and the text grows inwards from that end.
        rect.anchorMin = rect.anchorMax = {sides[i].anchorX, 0};
        rect.pivot = {sides[i].anchorX, 1};
        rect.size = size;
        rect.position = {0, -below};
        // An entry that is not a string gives an empty label rather than an exception.
        engine::UiText& text = UiBuilder::Text(scene, name + sides[i].suffix + "End", track, rect,
                                               ends[i].is_string() ? ends[i].get<std::string>() : "",
                                               SceneJson::Get<float>(look, "fontSize"));
        text.alignment = sides[i].alignment;
        text.color = SceneJson::GetColor(look, "color");
    }
}

// The two parts of a finished row that the manager has to keep.
struct SliderRow {
    engine::UiSlider* slider;
    engine::UiImage* handle;
};

// A labelled slider: the track takes the presses, the fill and the gem handle follow the value.
SliderRow BuildSliderRow(engine::Scene& scene, const json& row, const json& entry, const char* name,
                         engine::SceneObject& window) {
    // The holder has no size, so the label and the track are placed around a single point and the
    // whole row moves with "position".
    UiRect rowRect;
    rowRect.size = {0, 0};
    rowRect.position = SceneJson::GetVec2(entry, "position");
    engine::SceneObject& holder = UiBuilder::Object(scene, std::string(name) + "Row", window, rowRect);
    UiBuilder::Text(scene, std::string(name) + "Label", holder, UiRect::Read(Section(row, "label")),
                    SceneJson::Get<std::string>(entry, "label"), SceneJson::Get<float>(row, "labelFontSize"));

    engine::UiImage& track =
        UiBuilder::Image(scene, name, holder, UiRect::Read(Section(row, "track")), nullptr);
    track.color = SceneJson::GetColor(row, "trackColor");
    engine::UiImage& fill =
        UiBuilder::Image(scene, std::string(name) + "Fill", track.sceneObject(), UiRect::Fill(), nullptr);
    fill.color = SceneJson::GetColor(row, "fillColor");
    // Fill and handle let presses through, so that they land on the track or on the touch strip.
    fill.raycastTarget = false;
    UiRect handleRect;
    handleRect.size = SceneJson::GetVec2(row, "handleSize");
    engine::UiImage& handle =
        UiBuilder::Image(scene, std::string(name) + "Handle", track.sceneObject(), handleRect, nullptr);
    handle.raycastTarget = false;
    // A finger needs more than the drawn track: a clear strip over it, as tall as a button, takes
    // its presses too.
    UiRect touchRect;
    // Anchored across the track's full width, where a width of 0 means no wider than the track,
    // and centred on its height. Only "touchHeight" makes it reach beyond the drawn bar.
    touchRect.anchorMin = {0, 0.5f};
    touchRect.anchorMax = {1, 0.5f};
    touchRect.size = {0, SceneJson::Get<float>(row, "touchHeight")};
    UiBuilder::Image(scene, std::string(name) + "TouchArea", track.sceneObject(), touchRect, nullptr).color =
        engine::Color::Clear();

    // The slider sits on the track's object, the parent of the fill, the handle and the touch
    // strip.
    auto& slider = track.sceneObject().AddComponent<engine::UiSlider>();
    slider.minValue = SceneJson::Get<float>(entry, "min");
    slider.maxValue = SceneJson::Get<float>(entry, "max");
    slider.fillRect = fill.sceneObject().GetComponent<engine::RectTransform>();
    slider.handleRect = handle.sceneObject().GetComponent<engine::RectTransform>();
    // Set after the range and the two rects it depends on, and without notice: building the row
    // must not count as the player moving the slider.
    slider.SetValueWithoutNotify(SceneJson::Get<float>(entry, "value"));
    BuildEndLabels(scene, row, entry, name, track.sceneObject());
    return {&slider, &handle};
}

// The caption comes from the data's "label" and the face from the caller, so the same helper
// serves the pause and the OK button.
engine::UiButton& BuildButton(engine::Scene& scene, const json& data, const char* name,
                              engine::SceneObject& parent, const engine::Sprite* face) {
    return UiBuilder::Button(scene, name, parent, UiRect::Read(data), face,
                             SceneJson::Get<std::string>(data, "label"),
                             SceneJson::Get<float>(data, "fontSize"));
}

// Each slider, the SettingsManager fields it fills and what its value changes.
struct SliderBinding {
    // Used twice: as the key of the slider's entry under "sliders" in the data and as the name of
    // the track's object.
    const char* name;
    // Pointers to members, so a single loop can fill different fields of whichever manager it is
    // given.
    engine::Ref<engine::UiSlider> SettingsManager::*slider;
    engine::Ref<engine::UiImage> SettingsManager::*handle;
    // Takes no value; the listener drops the number it is handed.
    void (SettingsManager::*apply)();
};

// A further slider needs a row here, an entry of the same name in the data, and its two fields and
// method in SettingsManager.
constexpr SliderBinding kSliders[] = {
    {"SESlider", &SettingsManager::seSlider, &SettingsManager::seHandle, &SettingsManager::ChangeSEVolume},
    {"BGMSlider", &SettingsManager::bgmSlider, &SettingsManager::bgmHandle,
     &SettingsManager::ChangeBGMVolume},
    {"CameraSlider", &SettingsManager::cameraSlider, &SettingsManager::cameraHandle,
     &SettingsManager::ChangeCameraPosition},
};

// Look and measures come from the shared "row" section, while label, range, starting value and
// position come from the slider's own entry.
void BuildSliders(engine::Scene& scene, const json& data, engine::SceneObject& window,
                  SettingsManager& settings) {
    const json& row = Section(data, "row");
    const json& sliders = Section(data, "sliders");
    for (const SliderBinding& binding : kSliders) {
        SliderRow built = BuildSliderRow(scene, row, Section(sliders, binding.name), binding.name, window);
        // Only the method pointer is captured; the manager is looked up at each change, and a
        // change without one is ignored.
        built.slider->onValueChanged.AddListener([apply = binding.apply](float) {
            if (SettingsManager* manager = SettingsManager::Inst.get()) (manager->*apply)();
        });
        settings.*binding.slider = built.slider;
        settings.*binding.handle = built.handle;
    }
}

}  // namespace

void BuildSettings(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                   engine::SceneObject& titleCanvas, SettingsManager& settings) {
    settings.titleCanvas = &titleCanvas;
    settings.nearCameraPos = SceneJson::Get<int>(data, "nearCameraPos");
    settings.farCameraPos = SceneJson::Get<int>(data, "farCameraPos");
    // Has to come before the window and the OK button are made, since both are given the address
    // of settings.greenButton.
    Take(settings.blueWindow, sprites.Find("window_blue"));
    Take(settings.redGemHandle, sprites.Find("gem_handle", kRedHandle));
    Take(settings.greenGemHandle, sprites.Find("gem_handle", kGreenHandle));
    Take(settings.greenButton, sprites.Find("button_green"));
    Take(settings.blueButton, sprites.Find("button_blue"));

    engine::Canvas& canvas =
        UiBuilder::Canvas(scene, "SettingsCanvas", SceneJson::Get<int>(data, "sortOrder"));
    engine::SceneObject& root = canvas.sceneObject();

    engine::UiButton& pause =
        BuildButton(scene, Section(data, "pauseButton"), "PauseButton", root, sprites.Find("button"));
    pause.onClick.AddListener([] {
        if (SettingsManager::Inst) SettingsManager::Inst->OpenSettings();
    });
    pause.navigable = false;  // in a run the arrows and the stick steer the hero
    settings.pauseButton = &pause.sceneObject();

    // Made after the pause button and before the window, so it lies between them: while shown it
    // catches presses meant for the pause button and leaves the window's own controls free.
    engine::UiImage& panel = UiBuilder::Image(scene, "DontTouchPanel", root, UiRect::Fill(), nullptr);
    panel.color = SceneJson::GetColor(data, "dontTouchPanelColor");
    settings.dontTouchPanel = &panel.sceneObject();

    const json& windowData = Section(data, "window");
    // Starts with the green button art; the manager keeps the background image, along with the
    // blue window art, for the other look.
    engine::UiImage& background =
        UiBuilder::Sliced(scene, "Settings", root, UiRect::Read(windowData), &settings.greenButton,
                          kWindowBorder, SceneJson::Get<float>(windowData, "borderScale"));
    engine::SceneObject& window = background.sceneObject();
    settings.settings = &window;
    settings.settingsBackground = &background;

    const json& heading = Section(data, "heading");
    UiBuilder::Text(scene, "SettingsHeading", window, UiRect::Read(heading),
                    SceneJson::Get<std::string>(heading, "text"), SceneJson::Get<float>(heading, "fontSize"))
        .bold = true;
    BuildSliders(scene, data, window, settings);
    engine::UiButton& ok =
        BuildButton(scene, Section(data, "okButton"), "OkButton", window, &settings.greenButton);
    ok.onClick.AddListener([] {
        if (SettingsManager::Inst) SettingsManager::Inst->CloseSettings();
    });
    ok.cancels = true;
    // The manager keeps the button's image rather than the button itself, which gives it direct
    // access to the face.
    settings.okButton = ok.sceneObject().GetComponent<engine::UiImage>();
    // Gets both the canvas root and the window, and comes after the other controls of the window.
    BuildGiveUp(scene, Section(data, "giveUp"), sprites, root, window);
    // Called by hand because the slider's starting value was set without notice, so its listener
    // has not run. The near and far positions and the slider's fields have to be filled in by now.
    settings.ChangeCameraPosition();

    // Hidden last, once the parts are built and recorded; the canvas itself stays active, so each
    // of the three can be shown separately.
    pause.sceneObject().SetActive(false);
    window.SetActive(false);
    panel.sceneObject().SetActive(false);
}
