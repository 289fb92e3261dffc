/*
 * Turns pointer events into clicks and keeps the graphic's tint in step with the button's state. A
 * press sets pressed_, and the release clears it before clicking, so listeners already find the
 * button released. Click tests the state at that moment, so a button switched off while held does
 * not fire.
 */
#include "engine/ui/UiButton.h"

#include "engine/scene/SceneObject.h"

namespace engine {

// A copy starts released, with the same look and listeners.
UiButton::UiButton(const UiButton& other)
    : Cloneable<UiButton>(other),
      UiPointerHandler(other),
      interactable(other.interactable),
      navigable(other.navigable),
      cancels(other.cancels),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      onClick(other.onClick) {}

bool UiButton::Click() {
    if (!isActiveAndEnabled() || !interactable) return false;
    onClick.Invoke();
    return true;
}

void UiButton::OnPointerDown(Vec2) {
    pressed_ = true;
    ApplyTint();
}

void UiButton::OnPointerDrag(Vec2) {}

void UiButton::OnPointerUp(Vec2, bool releasedOver) {
    pressed_ = false;
    ApplyTint();
    if (releasedOver) Click();
}

void UiButton::OnDisable() {
    // A press under way is dropped, so the button does not look held when it is enabled again.
    pressed_ = false;
    ApplyTint();
}

UiGraphic* UiButton::graphic() const {
    if (UiGraphic* target = targetGraphic.get()) return target;
    return sceneObject().GetComponent<UiGraphic>();
}

void UiButton::ApplyTint() {
    UiGraphic* g = graphic();
    if (!g) return;
    g->stateTint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
