#pragma once
// Lets an Animator drive the sprite of the UiImage on its object (a HUD icon that spins), looking
// every frame up in the sprite library by sheet and frame.
//
//   icon.sceneObject().AddComponent<engine::Animator>().output =
//       std::make_shared<UiImageFrames>(library);

#include <memory>
#include <string>

#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"

class UiImageFrames : public engine::AnimatorOutput {
public:
    explicit UiImageFrames(std::shared_ptr<const engine::SpriteLibrary> library)
        : library_(std::move(library)) {}

    void ShowFrame(engine::SceneObject& object, const std::string& sheet, int frame) override;

private:
    std::shared_ptr<const engine::SpriteLibrary> library_;
};
