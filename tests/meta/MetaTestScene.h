/*
 * Sets up a scene in which the shop and the settings window can be driven without loading assets.
 * The base scene comes first and supplies the managers; the constructor then creates plain objects
 * and components, hands their pointers to those managers, and attaches a save store last. Tests
 * act on the managers and read the outcome through the public pointers, which refer to objects
 * living in the scene and so must not be used after it is gone. The free helpers make sprites and
 * talent rows whose names can be predicted from their arguments.
 */
#pragma once
// The core test scene with the talent shop and the settings window built on it: two talent boxes
// of three stars, both pages with the talent rows each test sets, three sliders and the look
// sprites (told apart by their sheet names), and a save store in a folder of its own.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestScene.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpBox.h"
#include "meta/PowerUpData.h"
#include "support/TempFolder.h"

namespace metatest {

namespace fs = std::filesystem;

// Only the sheet name and a small source rectangle are filled in, so a test can recognise a sprite
// by comparing strings.
inline engine::Sprite Named(const std::string& sheet) {
    engine::Sprite sprite;
    sprite.sheet = sheet;
    sprite.source = {0, 0, 8, 8};
    return sprite;
}

// Icon and description are derived from the title: "Life" gives the sheet "icon-Life" and the text
// "about Life". Keep the titles distinct, or tests can no longer tell which row is on display.
inline PowerUpData Row(int id, const std::string& title, int maxLevel, std::vector<int> prices) {
    PowerUpData row;
    row.powerUpID = id;
    row.title = title;
    row.itemIcon = Named("icon-" + title);
    row.maxLevel = maxLevel;
    row.description = "about " + title;
    row.priceList = std::move(prices);
    return row;
}

// A save folder of its own, removed with the object.
struct TempFolder : ::TempFolder {
    // The leading :: is needed because inside this namespace the plain name means this struct
    // itself.
    TempFolder() : ::TempFolder("meta-test") {}
};

struct MetaTestScene : coretest::CoreTestScene {
    PowerUpManager* shop = nullptr;
    std::vector<PowerUpBox*> boxes;
    engine::UiImage* shopBackground = nullptr;

    engine::UiImage* settingsBackground = nullptr;
    engine::UiImage* okButton = nullptr;

    // Without a folder, nothing is read or written.
    explicit MetaTestScene(const fs::path& saveFolder = {}) {
        BuildShop();
        BuildSettings();
        if (!saveFolder.empty()) save->store = std::make_shared<engine::SaveStore>(saveFolder);
    }

private:
    // A null parent leaves the object at the top level of the scene.
    engine::SceneObject& Object(const char* name, engine::SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent);
    }
    engine::UiText* Label(const char* name, engine::SceneObject* parent) {
        return &Object(name, parent).AddComponent<engine::UiText>();
    }

    // The shop manager already exists in the base scene; this fills in the references it works
    // with. The window object has to come first, since nearly everything else is created as its
    // child.
    void BuildShop() {
        shop = powerUp;
        engine::SceneObject& window = Object("PowerUpWindow");
        shop->powerUpWindow = &window;
        shopBackground = &window.AddComponent<engine::UiImage>();
        shop->windowBackground = shopBackground;
        shop->blue = Named("blue");
        shop->purple = Named("purple");
        shop->quitPanel = &Object("QuitPanel");
        shop->nextButton = &Object("NextButton", &window);
        shop->prevButton = &Object("PrevButton", &window);
        // The order matters: index 0 is the first page's character and index 1 the second's.
        shop->characterImageList = {&Object("Priest", &window), &Object("Shaman", &window)};
        shop->sampleIcon = &Object("SampleIcon", &window).AddComponent<engine::UiImage>();
        shop->description = Label("Description", &window);
        shop->price = Label("Price", &window);
        shop->maxLevel = Label("MaxLevel", &window);

        engine::SceneObject& holder = Object("Boxes", &window);
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& object = Object("Box", &holder);
            auto& box = object.AddComponent<PowerUpBox>();
            box.button = &object.AddComponent<engine::UiButton>();
            box.titleText = Label("Title", &object);
            box.icon = &Object("Icon", &object).AddComponent<engine::UiImage>();
            for (int s = 0; s < 3; ++s)
                box.starList.push_back(&Object("Star", &object));
            // The same pointer goes into both lists in the same order, so boxes[1] in a test is
            // the shop's second box.
            shop->powerUpBoxList.push_back(&box);
            boxes.push_back(&box);
        }
        // Both pages use ids 0 and 1 but differ in titles and prices, so a mix-up of pages shows:
        // the first talent costs 100 on one and 1 on the other.
        shop->powerUpDataList = {Row(0, "Level", 3, {100, 200, 300}), Row(1, "Life", 2, {10, 20})};
        shop->powerUpDataList2 = {Row(0, "Level2", 3, {1, 2, 3}), Row(1, "Life2", 2, {5, 6})};
        // Nine levels per page although only two rows are on sale; the rows use entries 0 and 1
        // and the rest stay at 0.
        shop->powerUpLevelList = std::vector<int>(9, 0);
        shop->powerUpLevelList2 = std::vector<int>(9, 0);
        window.SetActive(false);
        shop->quitPanel->SetActive(false);
    }

    // The limits are set before the value so that it arrives with its own range in place, such as
    // -18 within -25 to 0 for the camera.
    engine::UiSlider* Slider(const char* name, float min, float max, float value) {
        auto& slider = Object(name).AddComponent<engine::UiSlider>();
        slider.minValue = min;
        slider.maxValue = max;
        slider.SetValueWithoutNotify(value);
        return &slider;
    }

    // Must run with the base scene's title already built, because its canvas is shared here. The
    // settings object is created first, as the background image is added to it further down.
    void BuildSettings() {
        settings->settings = &Object("Settings");
        settings->dontTouchPanel = &Object("DontTouchPanel");
        settings->titleCanvas = title->titleCanvas;
        settings->nearCameraPos = -10;
        settings->farCameraPos = -20;
        settings->seSlider = Slider("SESlider", 0, 1, 0.8f);
        settings->bgmSlider = Slider("BGMSlider", 0, 1, 0.5f);
        // The slider's range reaches past both camera positions above, -10 and -20, on either
        // side.
        settings->cameraSlider = Slider("CameraSlider", -25, 0, -18);
        settingsBackground = &settings->settings->AddComponent<engine::UiImage>();
        settings->settingsBackground = settingsBackground;
        settings->seHandle = &Object("SEHandle").AddComponent<engine::UiImage>();
        settings->bgmHandle = &Object("BGMHandle").AddComponent<engine::UiImage>();
        settings->cameraHandle = &Object("CameraHandle").AddComponent<engine::UiImage>();
        okButton = &Object("OkButton").AddComponent<engine::UiImage>();
        settings->okButton = okButton;
        settings->blueWindow = Named("blueWindow");
        settings->redGemHandle = Named("redGemHandle");
        settings->greenGemHandle = Named("greenGemHandle");
        settings->greenButton = Named("greenButton");
        settings->blueButton = Named("blueButton");
        // Both objects start inactive, so a test begins with the window closed and has to open it.
        settings->settings->SetActive(false);
        settings->dontTouchPanel->SetActive(false);
    }
};

}  // namespace metatest
