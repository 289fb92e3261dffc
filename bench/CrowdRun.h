#pragma once
// The game scene in a battle priest's run, with a crowd put on the field: walking, ordinary
// enemies of every kind in a disc around the hero (hit points no knife can take, never leaving for
// being off screen), gems lying among them out of the hero's reach, and the given number of knives
// a volley. Built, it has run 240 frames: the crowd has closed in and the knife pool has grown.
// With a renderer, the scene has its art and can be drawn.
//
//   CrowdRun run(2000, 1000, 200);
//   run.Frames(60);

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

struct CrowdRun {
    static constexpr float kFrame = 1.0f / 60;

    engine::Scene scene;

    struct Options {
        engine::Renderer* renderer = nullptr;
        bool crowdPass = true;  // the physics world separates far walkers itself, or simulates them all
        float turn = 0;         // radians: the crowd's disc turned, for another crowd of the same size
    };
    CrowdRun(int enemies, int pickups, int knives) : CrowdRun(enemies, pickups, knives, Options{}) {}
    CrowdRun(int enemies, int pickups, int knives, const Options& options);

    void Frames(int count);

private:
    void PutEnemies(int count, float turn);
    void PutPickups(int count);
};
