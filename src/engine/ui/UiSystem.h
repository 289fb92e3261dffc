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
// Pointer positions are output pixels, x right, y down. The mouse and each finger make presses
// of their own (up to kMaxPresses at once; more fingers are ignored), so one thumb can steer the
// stick while another presses a button. A press goes to the topmost raycast-target graphic under
// it (higher canvas sort order first, then later in the hierarchy) and from there to the nearest
// UiPointerHandler on that graphic's object or above it; that handler gets the whole press. A
// handler takes one press at a time: a second finger landing on a held stick is swallowed and the
// first finger keeps it. A graphic with no handler above it swallows the press, which is how
// panels block what lies behind. The Pointer* calls without a pointer id are the mouse's.
//
// Keys and pads reach the widgets through focus() (UiFocus); a pointer press hides the focus.
//
// Nested canvases draw with the canvas above them (their sort order is not used). Call
// SetRenderer(nullptr) before the renderer goes, to free the text textures.
//
// Without a renderer the viewport is the reference resolution at the origin (or SetViewport's),
// nothing draws and text is measured only.

#include <SDL_events.h>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiFocus.h"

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

    // Live canvases on active objects, in draw order (sort order, then creation); the list is
    // made again at the next call.
    const std::vector<Canvas*>& CanvasesInDrawOrder() const;
    // Positions every UI object from its anchors; the canvases in draw order, as CanvasesInDrawOrder.
    const std::vector<Canvas*>& Layout();
    // Draws every canvas in order; nothing without a renderer.
    void Draw();

    // The graphic a press at this point would land on, or null.
    UiGraphic* Raycast(Vec2 screenPx);
    // The mouse's pointer id: one no finger has.
    static constexpr long long kMouse = std::numeric_limits<long long>::min();
    static constexpr int kMaxPresses = 5;
    void PointerDown(Vec2 screenPx) { PointerDown(kMouse, screenPx); }
    void PointerDrag(Vec2 screenPx) { PointerDrag(kMouse, screenPx); }
    void PointerUp(Vec2 screenPx) { PointerUp(kMouse, screenPx); }
    // The press of one pointer: kMouse or a finger's id. Down for a pointer already down, and drag
    // or up for one that is not, do nothing.
    void PointerDown(long long pointer, Vec2 screenPx);
    void PointerDrag(long long pointer, Vec2 screenPx);
    void PointerUp(long long pointer, Vec2 screenPx);
    // Ends every press where it last was, as a release over nothing (no click): the window lost
    // focus and the releases will never come.
    void CancelPress();
    // Some pointer is down.
    bool pointerHeld() const;
    // Hears every press, drag and release of a pointer as it arrives, whoever makes it (the
    // window's events, the bot), and every CancelPress (with kMouse); empty: nobody listens.
    using PointerListener = std::function<void(PointerCall, long long pointer, Vec2 screenPx)>;
    void SetPointerListener(PointerListener listener) { pointerListener_ = std::move(listener); }

    // Mouse buttons (left), mouse motion and fingers; true when the event was a pointer event
    // that landed on a UI graphic (or continued a press that did).
    bool HandleEvent(const SDL_Event& event);

    // Clicks the first active, interactable UiButton on an object of this name; false if none.
    bool ClickButton(const std::string& objectName);

    TextTextureCache& texts() { return *texts_; }
    UiFocus& focus() { return focus_; }

private:
    friend class Canvas;
    friend class UiFocus;
    std::vector<Canvas*> canvases_;  // every live canvas, in creation order

    // One pointer's press: the handler taking it, as a handle that empties on removal, and its
    // interface.
    struct Press {
        bool down = false;
        long long pointer = kMouse;
        bool landed = false;  // it hit a graphic (the events were the UI's)
        Vec2 last{};          // where the pointer is now
        Ref<Component> handler;
        UiPointerHandler* target = nullptr;
    };
    Press* FindPress(long long pointer);
    bool HandlerHeld(const UiPointerHandler* handler) const;
    // Down, drag and up of a pointer's event; true when the event was the UI's.
    bool Down(long long pointer, Vec2 screenPx);
    bool Drag(long long pointer, Vec2 screenPx);
    bool Up(long long pointer, Vec2 screenPx);
    // Lets go of a press; a cancelled one is released over nothing.
    bool End(Press& press, Vec2 screenPx, bool cancelled);
    UiPointerHandler* HandlerFor(UiGraphic& graphic) const;
    // Raycast over canvases already laid out (these, in draw order).
    UiGraphic* Hit(const std::vector<Canvas*>& canvases, Vec2 screenPx);
    // A canvas's graphics in draw order, into `out` (cleared first).
    static void GraphicsOf(const Canvas& canvas, std::vector<UiGraphic*>& out);
    Vec2 WindowToScreen(int x, int y) const;
    Vec2 FingerToScreen(float x, float y) const;

    Scene& scene_;
    Renderer* renderer_ = nullptr;
    RectF viewport_{0, 0, 1080, 1920};
    std::unique_ptr<TextTextureCache> texts_;

    mutable std::vector<Canvas*> drawOrder_;  // the last CanvasesInDrawOrder
    std::vector<UiGraphic*> graphics_;        // one canvas's graphics while drawing or raycasting

    std::array<Press, kMaxPresses> presses_{};
    PointerListener pointerListener_;
    UiFocus focus_{*this};
};

}  // namespace engine
