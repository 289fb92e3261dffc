#pragma once
// Draws the scene's world: every active SpriteRenderer, through the main camera, back to front by
// sorting layer, then sortingOrder, then creation order (see SpriteDrawList.h).
//
//   engine::WorldRenderer world;
//   renderer->BeginFrame(camera->backgroundColor);
//   world.Draw(*renderer, scene);          // nothing without a camera
//   ... the UI draws over it ...
//   renderer->EndFrame();
//
// Each sprite is projected corner by corner with the camera's WorldToScreenPoint at its object's
// depth, so nearer objects appear larger. Sprites nearer than the near clip plane, beyond the far
// one, wholly outside the viewport, fully transparent or without a texture are skipped.
// The garlic material draws the tinted sprite, then adds the same light again on top.

namespace engine {

class Renderer;
class Scene;

class WorldRenderer {
public:
    void Draw(Renderer& renderer, Scene& scene) const;
};

}  // namespace engine
