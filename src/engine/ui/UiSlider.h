#pragma once
// A slider: a value in [minValue, maxValue] set by pressing and dragging along its rectangle.
//
//   auto& volume = sliderObject.AddComponent<engine::UiSlider>();
//   volume.fillRect = &fill;            // a child RectTransform stretched from the start to the value
//   volume.handleRect = &knob;          // a child RectTransform placed at the value
//   volume.onValueChanged.AddListener([](float v) { engine::AudioMixer::SetMusicVolume(v); });
//   volume.SetValue(0.8f);              // clamped (and rounded with wholeNumbers); listeners run
//   volume.SetValueWithoutNotify(0.8f); // loading saved settings: no listeners
//
// The slider's object needs a RectTransform and a raycast-target graphic (its background) to take
// presses; a press sets the value where it lands and the drag moves it, even outside the rect.
// Listeners run only when the value really changes. The fill and handle rects are laid out by
// their anchors: the fill's anchorMax (or anchorMin, for the reversed directions) and the handle's
// two anchors follow the value along the slider's direction.
//
// Keys and pads move a focused slider a tenth of its range (one for whole numbers) at a time:
//
//   volume.Nudge(+1);                   // one step towards the screen's right (or top)

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class UiSlider final : public Cloneable<UiSlider>, public UiPointerHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    bool navigable = true;  // takes the focus of keys and pads
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);
    // Runs left to right or right to left (not up or down).
    bool horizontal() const;
    // `steps` keyboard steps towards the right of the screen (the top, for an upright slider),
    // whichever way the slider fills; the listeners run if the value changes.
    void Nudge(int steps);

    bool AcceptsPresses() const override { return interactable; }
    void OnPointerDown(Vec2 screenPx) override;
    void OnPointerDrag(Vec2 screenPx) override;
    void OnPointerUp(Vec2, bool) override {}

    void RemapReferences(const CloneMap& map) override {
        map.Remap(fillRect);
        map.Remap(handleRect);
    }

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 screenPx);
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace engine
