#pragma once
// A small scene that shows the engine layer at work, kept as a developer tool (`game --showcase`):
// pixel-art sprites on a ground of tiles, a walker steered by the floating joystick and the keys
// and pushed about by chasers, text in both fonts, a button that plays a sound effect, a slider
// that sets the music's volume, and a music loop.

#include <memory>

namespace engine {
class Scene;
class SpriteLibrary;
}  // namespace engine

void BuildShowcase(engine::Scene& scene, std::shared_ptr<const engine::SpriteLibrary> sprites);

// The crowd showcase (`game --showcase crowd N`): a hero that walks round a circle by itself, the
// camera on it, and N enemies of four kinds walking at it as a crowd, as the game's walkers do: the
// physics world's crowd pass at work (`--stats` shows the frame time).
void BuildCrowdShowcase(engine::Scene& scene, std::shared_ptr<const engine::SpriteLibrary> sprites, int walkers);
