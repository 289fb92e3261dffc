/*
 * Lays out and draws the canvases, and turns SDL events or direct calls into presses held by
 * widgets. Drawing and hit testing both start from Layout and walk the same graphics list, one
 * forwards and the other backwards, so what is drawn last is hit first. Down picks a handler and
 * stores it in a press slot; Drag and Up look the slot up by pointer id and do not choose a
 * handler again. drawOrder_ and graphics_ are shared scratch lists, refilled by later calls, so
 * their contents must not be kept.
 */
#include "engine/ui/UiSystem.h"

#include <SDL_mouse.h>
#include <SDL_render.h>
#include <SDL_touch.h>

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTextureCache.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

namespace {

long long FingerId(const SDL_Event& event) {
    return static_cast<long long>(event.tfinger.fingerId);
}

// The graphics under a canvas object in draw order: parents before children, earlier siblings
// before later ones, only active objects and enabled graphics.
void CollectGraphics(const SceneObject& object, std::vector<UiGraphic*>& out) {
    if (!object.activeInHierarchy()) return;
    // Graphics on an object without a RectTransform are left out, and Hit relies on this when it
    // uses the transform unchecked. The children are still visited.
    if (object.GetComponent<RectTransform>()) {
        for (const auto& component : object.components()) {
            auto* g = dynamic_cast<UiGraphic*>(component.get());
            if (g && g->enabled()) out.push_back(g);
        }
    }
    for (const SceneObject* child : object.children())
        CollectGraphics(*child, out);
}

// Top down, so every object is placed after the object it is anchored in.
// Each object's rectangle goes down to its children, instead of each child working out its
// parents' again.
void LayoutTree(const SceneObject& object, const ChildFrame& parent) {
    // An inactive object ends the walk here, so its subtree is not laid out until it is active
    // again.
    if (!object.activeInHierarchy()) return;
    if (const auto* rt = object.GetComponent<RectTransform>()) rt->LayoutSelf(parent);
    if (object.children().empty()) return;
    const ChildFrame frame = ChildFrame::Of(object, parent);
    for (const SceneObject* child : object.children())
        LayoutTree(*child, frame);
}

}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene), texts_(std::make_unique<TextTextureCache>()) {}

UiSystem::~UiSystem() = default;

void UiSystem::SetRenderer(Renderer* renderer) {
    if (renderer == renderer_) return;
    // Textures belong to the renderer that made them, so the cache is emptied while the old
    // renderer is still set.
    if (renderer_) texts_->Clear();
    renderer_ = renderer;
}

RectF UiSystem::viewport() const {
    return renderer_ ? renderer_->viewport() : viewport_;
}

const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() const {
    // Each canvas goes after those of its sort order made before it; kept lists, so a frame
    // allocates nothing.
    drawOrder_.clear();
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled()) continue;
        const SceneObject* parent = c->sceneObject().parent();
        // A nested canvas is reached through the tree of the canvas above it; listing it here as
        // well would lay it out and draw it twice.
        if (parent && parent->GetComponentInParent<Canvas>()) continue;
        // upper_bound lands after equal orders: with A at 0 and B at 5 in the list, a later C at 0
        // goes between them.
        auto at = std::upper_bound(drawOrder_.begin(), drawOrder_.end(), c->sortOrder,
                                   [](int order, const Canvas* other) { return order < other->sortOrder; });
        drawOrder_.insert(at, c);
    }
    return drawOrder_;
}

const std::vector<Canvas*>& UiSystem::Layout() {
    const std::vector<Canvas*>& canvases = CanvasesInDrawOrder();
    for (Canvas* c : canvases)
        LayoutTree(c->sceneObject(), ChildFrame::Of(c->sceneObject().parent()));
    return canvases;
}

void UiSystem::Draw() {
    // Returns before Layout, so without a renderer the rectangles are placed only by calls to
    // Layout or Raycast.
    if (!renderer_) return;
    for (Canvas* c : Layout()) {
        UiPainter painter(*renderer_, *texts_, c->scaleFactor());
        GraphicsOf(*c, graphics_);
        for (UiGraphic* g : graphics_)
            g->Draw(painter);
    }
    // Called once, after the last canvas, because the painters of all canvases share this cache.
    texts_->EndFrame();
}

void UiSystem::GraphicsOf(const Canvas& canvas, std::vector<UiGraphic*>& out) {
    out.clear();
    CollectGraphics(canvas.sceneObject(), out);
}

UiGraphic* UiSystem::Raycast(Vec2 screenPx) {
    // Lays out first, so the point is tested against the current anchors; each raycast therefore
    // costs a full layout.
    return Hit(Layout(), screenPx);
}

UiGraphic* UiSystem::Hit(const std::vector<Canvas*>& canvases, Vec2 screenPx) {
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        GraphicsOf(**c, graphics_);
        for (auto g = graphics_.rbegin(); g != graphics_.rend(); ++g) {
            // A graphic that is no raycast target lets the press through to what is drawn beneath
            // it.
            if (!(*g)->raycastTarget) continue;
            const auto* rt = (*g)->sceneObject().GetComponent<RectTransform>();
            if (rt->ContainsScreenPoint(screenPx)) return *g;
        }
    }
    return nullptr;
}

UiPointerHandler* UiSystem::HandlerFor(UiGraphic& graphic) const {
    for (const SceneObject* o = &graphic.sceneObject(); o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* handler = dynamic_cast<UiPointerHandler*>(component.get());
            // A disabled handler is passed over and the climb goes on. One that merely refuses
            // presses is still returned, so Down can swallow the press instead of giving it to a
            // handler further up.
            if (handler && component->isActiveAndEnabled()) return handler;
        }
        // Checked after the object's own components, so a handler on the canvas object itself
        // still counts, but none above it.
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

UiSystem::Press* UiSystem::FindPress(long long pointer) {
    for (Press& press : presses_)
        if (press.down && press.pointer == pointer) return &press;
    return nullptr;
}

bool UiSystem::HandlerHeld(const UiPointerHandler* handler) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [&](const Press& press) { return press.down && press.target == handler; });
}

bool UiSystem::pointerHeld() const {
    return std::any_of(presses_.begin(), presses_.end(), [](const Press& press) { return press.down; });
}

void UiSystem::PointerDown(long long pointer, Vec2 screenPx) {
    Down(pointer, screenPx);
}

void UiSystem::PointerDrag(long long pointer, Vec2 screenPx) {
    Drag(pointer, screenPx);
}

void UiSystem::PointerUp(long long pointer, Vec2 screenPx) {
    Up(pointer, screenPx);
}

bool UiSystem::Down(long long pointer, Vec2 screenPx) {
    // The listener is told before any check, so it also hears calls that are then ignored.
    if (pointerListener_) pointerListener_(PointerCall::Down, pointer, screenPx);
    if (FindPress(pointer)) return false;
    focus_.Hide();
    auto free =
        std::find_if(presses_.begin(), presses_.end(), [](const Press& press) { return !press.down; });
    // With all five slots taken, a further pointer gets no press, and its drags and release find
    // none either.
    if (free == presses_.end()) return false;
    Press& press = *free;
    UiGraphic* hit = Raycast(screenPx);
    // A press that hit nothing takes a slot too, so its later drags and release report false even
    // when they pass over a widget.
    press.down = true;
    press.pointer = pointer;
    press.landed = hit != nullptr;
    press.last = screenPx;
    press.handler = nullptr;
    press.target = nullptr;
    UiPointerHandler* handler = hit ? HandlerFor(*hit) : nullptr;
    // A press refused here stays landed without a handler, so the UI keeps its drags and release
    // to itself. HandlerHeld does not count this press, as its target is still null.
    if (!handler || !handler->AcceptsPresses() || HandlerHeld(handler)) return press.landed;
    // Both fields are set before OnPointerDown, so the slot is complete if the handler calls back
    // into this class.
    press.handler = dynamic_cast<Component*>(handler);
    press.target = handler;
    handler->OnPointerDown(screenPx);
    return press.landed;
}

bool UiSystem::Drag(long long pointer, Vec2 screenPx) {
    if (pointerListener_) pointerListener_(PointerCall::Drag, pointer, screenPx);
    Press* press = FindPress(pointer);
    if (!press) return false;
    press->last = screenPx;
    Component* component = press->handler.get();
    // The handle empties when the component is removed, so target is used only after the handle
    // has been checked. A disabled handler misses drags but keeps its press.
    if (component && component->isActiveAndEnabled()) press->target->OnPointerDrag(screenPx);
    return press->landed;
}

bool UiSystem::Up(long long pointer, Vec2 screenPx) {
    if (pointerListener_) pointerListener_(PointerCall::Up, pointer, screenPx);
    Press* press = FindPress(pointer);
    return press && End(*press, screenPx, false);
}

void UiSystem::CancelPress() {
    // One call covers all the presses, with an empty position.
    if (pointerListener_) pointerListener_(PointerCall::Cancel, kMouse, {});
    for (Press& press : presses_)
        if (press.down) End(press, press.last, true);
}

// screenPx is taken by value because CancelPress passes press.last, which the reset below
// overwrites.
bool UiSystem::End(Press& press, Vec2 screenPx, bool cancelled) {
    const bool landed = press.landed;
    Component* component = press.handler.get();
    UiPointerHandler* handler = press.target;
    // The slot is freed before OnPointerUp runs, so a CancelPress made from the handler cannot end
    // the same press twice.
    press = Press{};
    if (!component || !component->isActiveAndEnabled()) return landed;
    UiGraphic* over = cancelled ? nullptr : Raycast(screenPx);
    // Handlers are compared, not graphics: pressing a button's background and releasing over its
    // label still counts as over the button.
    handler->OnPointerUp(screenPx, over && HandlerFor(*over) == handler);
    return landed;
}

Vec2 UiSystem::WindowToScreen(int x, int y) const {
    // Window coordinates differ from output pixels on high-density displays.
    SDL_Window* window = renderer_ && renderer_->sdl() ? SDL_RenderGetWindow(renderer_->sdl()) : nullptr;
    if (!window) return {static_cast<float>(x), static_cast<float>(y)};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    // A 540-wide window with 1080 output pixels turns x = 100 into 200.
    return {x * static_cast<float>(renderer_->outputWidth()) / w,
            y * static_cast<float>(renderer_->outputHeight()) / h};
}

Vec2 UiSystem::FingerToScreen(float x, float y) const {
    // Fingers come as fractions of the window.
    if (renderer_) return {x * renderer_->outputWidth(), y * renderer_->outputHeight()};
    // The output size is rebuilt from the viewport by taking equal margins on both sides: y = 100
    // and h = 1720 give 1920, so a fraction of 0.5 becomes 960.
    return {x * (2 * viewport_.x + viewport_.w), y * (2 * viewport_.y + viewport_.h)};
}

bool UiSystem::HandleEvent(const SDL_Event& event) {
    // SDL also reports each touch as a mouse event; the finger events are the ones used.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            return Down(kMouse, WindowToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Motion with no button held also comes here; it finds no press and returns false.
            return Drag(kMouse, WindowToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            return Up(kMouse, WindowToScreen(event.button.x, event.button.y));
        case SDL_FINGERDOWN:
            // This touch id marks touches SDL makes from the mouse, which would otherwise take a
            // second slot for the same click.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            return Down(FingerId(event), FingerToScreen(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERMOTION:
            return Drag(FingerId(event), FingerToScreen(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERUP:
            return Up(FingerId(event), FingerToScreen(event.tfinger.x, event.tfinger.y));
        default:
            return false;
    }
}

bool UiSystem::ClickButton(const std::string& objectName) {
    for (UiButton* button : scene_.FindActive<UiButton>()) {
        // Calls Click without a raycast, so a covered button is clicked too. A namesake that is
        // not interactable is skipped and the search goes on.
        if (button->sceneObject().name == objectName && button->interactable) return button->Click();
    }
    return false;
}

}  // namespace engine
