#pragma once
// Lets an Animator drive the sprite of the SpriteRenderer on its object: every frame the animator
// shows is looked up in the sprite library by sheet and frame.
//
//   auto frames = std::make_shared<engine::SpriteAnimatorOutput>(library);   // one for the game
//   hero.AddComponent<engine::SpriteRenderer>();
//   hero.AddComponent<engine::Animator>().output = frames;
//
// An object without a SpriteRenderer, or a frame the library lacks, leaves the sprite as it is
// (the missing frame is warned once per sheet).

#include <memory>
#include <set>
#include <string>

#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class SpriteAnimatorOutput : public AnimatorOutput {
public:
    explicit SpriteAnimatorOutput(std::shared_ptr<const SpriteLibrary> library)
        : library_(std::move(library)) {}

    void ShowFrame(SceneObject& object, const std::string& sheet, int frame) override;

private:
    std::shared_ptr<const SpriteLibrary> library_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
