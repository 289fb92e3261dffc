#pragma once
// Runs the scene's canvases: lays them out for the viewport, draws them over the world and routes
// presses to their widgets.
//
//   auto& ui = scene.System<engine::UiSystem>();
//   ui.SetRenderer(renderer.get());                  // viewport, text textures; none headless
//   // the app's loop:
//   while (SDL_PollEvent(&e)) ui.HandleEvent(e);     // mouse and touch, touch as mouse
//   ... draw the world ...
//   ui.Draw();                                       // canvases by sort order, over the world
//
//   ui.ClickButton("StartButton");                   // the autoplay bot and tests
//   ui.PointerDown({540, 960}); ui.PointerDrag({600, 960}); ui.PointerUp({600, 960});
//
// Pointer positions are output pixels, x right, y down. One press at a time: a second finger
// while one is down is ignored. A press goes to the topmost raycast-target graphic under it
// (higher canvas sort order first, then later in the hierarchy) and from there to the nearest
// UiPointerHandler on that graphic's object or above it; that handler gets the whole press. A
// graphic with no handler above it swallows the press, which is how panels block what lies behind.
//
// Nested canvases draw with the canvas above them (their sort order is not used). Call
// SetRenderer(nullptr) before the renderer goes, to free the text textures.
//
// Without a renderer the viewport is the reference resolution at the origin (or SetViewport's),
// nothing draws and text is measured only.

#include <SDL_events.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

class Canvas;
class Component;
class TextTextureCache;
class UiGraphic;
class UiPointerHandler;

// A call into the UI's pointer entry points, as a recorder hears it.
enum class PointerCall { Down, Drag, Up, Cancel };

class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem() override;

    // The renderer to draw with and to take the viewport from; null for headless.
    void SetRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }
    // The viewport used without a renderer (tests of other screen shapes).
    void SetViewport(RectF viewport) { viewport_ = viewport; }
    RectF viewport() const;

    // Live canvases on active objects, in draw order (sort order, then creation).
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // Positions every UI object from its anchors.
    void Layout();
    // Draws every canvas in order; nothing without a renderer.
    void Draw();

    // The graphic a press at this point would land on, or null.
    UiGraphic* Raycast(Vec2 screenPx);
    void PointerDown(Vec2 screenPx);
    void PointerDrag(Vec2 screenPx);
    void PointerUp(Vec2 screenPx);
    // Ends the press where it last was, as a release over nothing (no click): the window lost
    // focus and its release will never come.
    void CancelPress();
    bool pointerHeld() const { return pressed_; }
    // Hears every PointerDown, PointerDrag, PointerUp and CancelPress as it arrives, whoever
    // makes it (the window's events, the bot); empty: nobody listens.
    void SetPointerListener(std::function<void(PointerCall, Vec2)> listener) {
        pointerListener_ = std::move(listener);
    }

    // Mouse buttons (left), mouse motion and fingers; true when the event was a pointer event
    // that landed on a UI graphic (or continued a press that did).
    bool HandleEvent(const SDL_Event& event);

    // Clicks the first active, interactable UiButton on an object of this name; false if none.
    bool ClickButton(const std::string& objectName);

    TextTextureCache& texts() { return *texts_; }

private:
    UiPointerHandler* HandlerFor(UiGraphic& graphic) const;
    Vec2 WindowToScreen(int x, int y) const;
    Vec2 FingerToScreen(float x, float y) const;
    void EndPress(Vec2 screenPx, bool cancelled);

    Scene& scene_;
    Renderer* renderer_ = nullptr;
    RectF viewport_{0, 0, 1080, 1920};
    std::unique_ptr<TextTextureCache> texts_;

    bool pressed_ = false;
    bool pressLanded_ = false;    // the press hit a graphic (the event was the UI's)
    long long pressFinger_ = -1;  // the finger holding the press; -1 for the mouse
    Vec2 lastPointer_{};          // where the press is now
    // The handler taking the press, and its component as a handle that empties on removal.
    Ref<Component> handler_;
    UiPointerHandler* handlerTarget_ = nullptr;
    std::function<void(PointerCall, Vec2)> pointerListener_;
};

}  // namespace engine
