/*
 * Adds the give-up button and its confirmation panel to a window, with a GiveUpDialog on the
 * canvas to handle them. The dialog is created first because each button's listener needs it; the
 * buttons then call AskToGiveUp, KeepPlaying or GiveUp on it. The dialog in turn receives pointers
 * to the button and the panel, both of which start hidden.
 */
#include "assembly/GiveUpBuilder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiButton.h"
#include "meta/GiveUpDialog.h"
#include "assembly/SceneJson.h"
#include "assembly/UiBuilder.h"

namespace {

using nlohmann::json;
using SceneJson::Section;

constexpr engine::UiImage::Border kPanelBorder{8, 8, 8, 8};

// A button of the dialog calling `action` on it, through a handle so a removed dialog is never called.
engine::SceneObject& BuildButton(engine::Scene& scene, const json& data, const char* name,
                                 engine::SceneObject& parent, const engine::SpriteLibrary& sprites,
                                 GiveUpDialog& dialog, void (GiveUpDialog::*action)()) {
    engine::UiButton& button =
        UiBuilder::Button(scene, name, parent, UiRect::Read(data), sprites.Find("button"),
                          SceneJson::Get<std::string>(data, "label"), SceneJson::Get<float>(data, "fontSize"));
    // The member function pointer lets one helper serve all three buttons. If the dialog is gone
    // the handle gives null and the press does nothing.
    button.onClick.AddListener([handle = engine::Ref<GiveUpDialog>(&dialog), action] {
        if (GiveUpDialog* d = handle.get()) (d->*action)();
    });
    return button.sceneObject();
}

// Nests the box in the veil and the texts and buttons in the box, then returns the veil, so that
// one SetActive call shows or hides the whole panel.
engine::SceneObject& BuildConfirm(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                                  engine::SceneObject& window, GiveUpDialog& dialog) {
    // The veil over the window takes the presses meant for the sliders behind it.
    engine::UiImage& veil = UiBuilder::Image(scene, "GiveUpConfirm", window, UiRect::Fill(), nullptr);
    veil.color = SceneJson::GetColor(data, "veilColor");
    engine::UiImage& box = UiBuilder::Sliced(scene, "GiveUpConfirmBox", veil.sceneObject(),
                                             UiRect::Read(Section(data, "box")), sprites.Find("panel"),
                                             kPanelBorder, SceneJson::Get<float>(data, "borderScale"));
    // The two lines differ only in their data and in weight: the question is bold, the note is
    // not. The key is wrapped in a std::string for the comparison, since == on two char pointers
    // would compare addresses.
    for (const char* key : {"question", "note"}) {
        const json& line = Section(data, key);
        UiBuilder::Text(scene, std::string("GiveUpConfirm_") + key, box.sceneObject(), UiRect::Read(line),
                        SceneJson::Get<std::string>(line, "text"), SceneJson::Get<float>(line, "fontSize"))
            .bold = std::string(key) == "question";
    }
    // Esc and the pad's B answer "keep playing" first, before they close the pause window.
    BuildButton(scene, Section(data, "keepPlaying"), "KeepPlayingButton", box.sceneObject(), sprites, dialog,
                &GiveUpDialog::KeepPlaying)
        .GetComponent<engine::UiButton>()
        ->cancels = true;
    // Left without the cancels flag, so giving up takes a deliberate press.
    BuildButton(scene, Section(data, "confirm"), "GiveUpConfirmButton", box.sceneObject(), sprites, dialog,
                &GiveUpDialog::GiveUp);
    return veil.sceneObject();
}

}  // namespace

void BuildGiveUp(engine::Scene& scene, const json& data, const engine::SpriteLibrary& sprites,
                 engine::SceneObject& canvas, engine::SceneObject& window) {
    auto& dialog = canvas.AddComponent<GiveUpDialog>();
    dialog.giveUpButton = &BuildButton(scene, Section(data, "button"), "GiveUpButton", window, sprites, dialog,
                                       &GiveUpDialog::AskToGiveUp);
    // Takes the whole JSON rather than one section, because the box, the texts and both answers
    // are top-level entries beside "button".
    dialog.confirmPanel = &BuildConfirm(scene, data, sprites, window, dialog);
    // Hidden only once everything is built and wired; showing them is left to the dialog, which
    // now holds both pointers.
    dialog.giveUpButton->SetActive(false);
    dialog.confirmPanel->SetActive(false);
}
