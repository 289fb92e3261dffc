#pragma once
// The mark of the keys' and pads' focus: a frame on a canvas above every screen, which the UI's
// focus lays over the focused button or slider and shows only while keys or a pad are in use. It
// pulses between two colours in real time, so it still breathes while a run is paused.
//
//   auto& mark = focusCanvas.AddComponent<FocusFrame>();
//   mark.frame = &frameImage;   // a child of the focus canvas
//   mark.padding = 18;          // canvas units beyond the widget all round

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiImage.h"

class FocusFrame : public engine::Cloneable<FocusFrame> {
public:
    engine::Ref<engine::UiImage> frame;
    float padding{};
    engine::Color color = engine::Color::White();
    engine::Color pulseColor = engine::Color::White();
    float pulseDuration = 1;  // seconds from one colour to the other

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(frame); }

protected:
    void Start() override;
    void Update() override;
};
