#pragma once
// What every builder that makes sprites and animations gets: the game's sprite library and the
// animator output that shows the animators' frames on the sprites. A builder that needs more of
// the scene derives its own Context from this one and adds only those fields:
//
//   const BuildContext art{*sprites, std::make_shared<engine::SpriteAnimatorOutput>(sprites)};
//   BuildPickups(scene, pickupsJson, {art, *gameManager});
//
// The references point into the scene being built (or into the library the caller keeps alive);
// a context is made for the build and not kept.

#include <memory>

namespace engine {
class AnimatorOutput;
class SpriteLibrary;
}  // namespace engine

struct BuildContext {
    const engine::SpriteLibrary& sprites;
    std::shared_ptr<engine::AnimatorOutput> frames;  // shows the animators' frames on the sprites
};
