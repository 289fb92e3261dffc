#pragma once
// A button: calls its onClick listeners when a press that began on it is released over it.
//
//   auto& start = startObject.AddComponent<engine::UiButton>();
//   startObject.AddComponent<engine::UiImage>().sprite = buttonSprite;   // what takes the press
//   start.onClick.AddListener([this] { GameStart(); });
//   start.Click();                       // the same click from code or the autoplay bot
//
// The target graphic (by default the first UiGraphic on the button's object) is tinted while the
// button is held (pressedColor) and while it is not interactable (disabledColor). A button that is
// not interactable still takes presses, so nothing behind it gets them, and ignores them.
//
// Keys and pads reach buttons through the UI's focus (UiFocus): a navigable button can take the
// focus and be pressed with Enter or the pad's A; a cancelling button is what Esc or the pad's B
// presses while it is the topmost one that can be reached (a window's close button, the dim panel
// around a window that closes it when tapped).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class UiButton final : public Cloneable<UiButton>, public UiPointerHandler {
public:
    bool interactable = true;
    bool navigable = true;  // takes the focus of keys and pads
    bool cancels = false;   // pressed by Esc and the pad's B (see above)
    Ref<UiGraphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    UiEvent<> onClick;

    UiButton() = default;
    UiButton(const UiButton& other);

    // Calls the listeners if the button is active, enabled and interactable; true if it did.
    bool Click();
    bool pressed() const { return pressed_; }

    bool AcceptsPresses() const override { return interactable; }
    void OnPointerDown(Vec2 screenPx) override;
    void OnPointerDrag(Vec2 screenPx) override;
    void OnPointerUp(Vec2 screenPx, bool releasedOver) override;

    void RemapReferences(const CloneMap& map) override { map.Remap(targetGraphic); }

protected:
    void OnEnable() override { ApplyTint(); }
    void Update() override { ApplyTint(); }
    void OnDisable() override;

private:
    UiGraphic* graphic() const;
    void ApplyTint();

    bool pressed_ = false;
};

}  // namespace engine
