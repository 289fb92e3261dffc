#pragma once
// The engine's splash card: a short logo card shown at launch, before the game's own screens.
//
//   engine::SplashScreen::Start(1.6f);              // the app, at launch
//   engine::SplashScreen::Advance(unscaledDt);      // the app, every frame
//   engine::SplashScreen::Draw(renderer);           // the app, over everything while it shows
//   if (engine::SplashScreen::IsFinished()) ...     // the game, to open its title
//
// Until Start is called the splash counts as finished, so scenes built by tests run straight on.
// A press skips the rest of the card (Skip).

namespace engine {

class Renderer;

class SplashScreen {
public:
    static void Start(float seconds);
    static void Advance(float unscaledDeltaTime);
    static void Skip();
    static bool IsFinished();
    // 0 when the card appears, 1 when it is over.
    static float Progress();
    // Draws the card over the whole output while the splash is not finished.
    static void Draw(Renderer& renderer);
};

}  // namespace engine
