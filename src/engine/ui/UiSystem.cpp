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

// The graphics under a canvas object in draw order: parents before children, earlier siblings
// before later ones, only active objects and enabled graphics.
void CollectGraphics(const SceneObject& object, std::vector<UiGraphic*>& out) {
    if (!object.activeInHierarchy()) return;
    for (UiGraphic* g : object.GetComponents<UiGraphic>()) {
        if (g->enabled() && object.GetComponent<RectTransform>()) out.push_back(g);
    }
    for (const SceneObject* child : object.children())
        CollectGraphics(*child, out);
}

void LayoutTree(const SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    if (const auto* rt = object.GetComponent<RectTransform>()) rt->Layout();
    for (const SceneObject* child : object.children())
        LayoutTree(*child);
}

}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene), texts_(std::make_unique<TextTextureCache>()) {}

UiSystem::~UiSystem() = default;

void UiSystem::SetRenderer(Renderer* renderer) {
    if (renderer == renderer_) return;
    if (renderer_) texts_->Clear();
    renderer_ = renderer;
}

RectF UiSystem::viewport() const {
    return renderer_ ? renderer_->viewport() : viewport_;
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene_.FindActive<Canvas>()) {
        const SceneObject* parent = c->sceneObject().parent();
        if (!parent || !parent->GetComponentInParent<Canvas>()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

void UiSystem::Layout() {
    for (Canvas* c : CanvasesInDrawOrder())
        LayoutTree(c->sceneObject());
}

void UiSystem::Draw() {
    if (!renderer_) return;
    Layout();
    for (Canvas* c : CanvasesInDrawOrder()) {
        UiPainter painter(*renderer_, *texts_, c->scaleFactor());
        std::vector<UiGraphic*> graphics;
        CollectGraphics(c->sceneObject(), graphics);
        for (UiGraphic* g : graphics)
            g->Draw(painter);
    }
    texts_->EndFrame();
}

UiGraphic* UiSystem::Raycast(Vec2 screenPx) {
    Layout();
    std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<UiGraphic*> graphics;
        CollectGraphics((*c)->sceneObject(), graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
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
            if (handler && component->isActiveAndEnabled()) return handler;
        }
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void UiSystem::PointerDown(Vec2 screenPx) {
    if (pointerListener_) pointerListener_(PointerCall::Down, screenPx);
    if (pressed_) return;
    UiGraphic* hit = Raycast(screenPx);
    pressed_ = true;
    lastPointer_ = screenPx;
    pressLanded_ = hit != nullptr;
    UiPointerHandler* handler = hit ? HandlerFor(*hit) : nullptr;
    if (!handler || !handler->AcceptsPresses()) {
        handler_ = nullptr;
        handlerTarget_ = nullptr;
        return;
    }
    handler_ = dynamic_cast<Component*>(handler);
    handlerTarget_ = handler;
    handler->OnPointerDown(screenPx);
}

void UiSystem::PointerDrag(Vec2 screenPx) {
    if (pointerListener_) pointerListener_(PointerCall::Drag, screenPx);
    if (!pressed_) return;
    lastPointer_ = screenPx;
    Component* component = handler_.get();
    if (component && component->isActiveAndEnabled()) handlerTarget_->OnPointerDrag(screenPx);
}

void UiSystem::PointerUp(Vec2 screenPx) {
    if (pointerListener_) pointerListener_(PointerCall::Up, screenPx);
    EndPress(screenPx, false);
}

void UiSystem::CancelPress() {
    if (pointerListener_) pointerListener_(PointerCall::Cancel, lastPointer_);
    EndPress(lastPointer_, true);
}

void UiSystem::EndPress(Vec2 screenPx, bool cancelled) {
    if (!pressed_) return;
    pressed_ = false;
    pressFinger_ = -1;
    Component* component = handler_.get();
    UiPointerHandler* handler = handlerTarget_;
    handler_ = nullptr;
    handlerTarget_ = nullptr;
    if (!component || !component->isActiveAndEnabled()) return;
    UiGraphic* over = cancelled ? nullptr : Raycast(screenPx);
    handler->OnPointerUp(screenPx, over && HandlerFor(*over) == handler);
}

Vec2 UiSystem::WindowToScreen(int x, int y) const {
    // Window coordinates differ from output pixels on high-density displays.
    SDL_Window* window = renderer_ && renderer_->sdl() ? SDL_RenderGetWindow(renderer_->sdl()) : nullptr;
    if (!window) return {static_cast<float>(x), static_cast<float>(y)};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    return {x * static_cast<float>(renderer_->outputWidth()) / w,
            y * static_cast<float>(renderer_->outputHeight()) / h};
}

Vec2 UiSystem::FingerToScreen(float x, float y) const {
    // Fingers come as fractions of the window.
    if (renderer_) return {x * renderer_->outputWidth(), y * renderer_->outputHeight()};
    return {x * (2 * viewport_.x + viewport_.w), y * (2 * viewport_.y + viewport_.h)};
}

bool UiSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            if (pressed_) return false;
            PointerDown(WindowToScreen(event.button.x, event.button.y));
            return pressLanded_;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !pressed_ || pressFinger_ != -1) return false;
            PointerDrag(WindowToScreen(event.motion.x, event.motion.y));
            return pressLanded_;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            if (!pressed_ || pressFinger_ != -1) return false;
            {
                bool landed = pressLanded_;
                PointerUp(WindowToScreen(event.button.x, event.button.y));
                return landed;
            }
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || pressed_) return false;
            PointerDown(FingerToScreen(event.tfinger.x, event.tfinger.y));
            pressFinger_ = static_cast<long long>(event.tfinger.fingerId);
            return pressLanded_;
        case SDL_FINGERMOTION:
            if (!pressed_ || static_cast<long long>(event.tfinger.fingerId) != pressFinger_) return false;
            PointerDrag(FingerToScreen(event.tfinger.x, event.tfinger.y));
            return pressLanded_;
        case SDL_FINGERUP:
            if (!pressed_ || static_cast<long long>(event.tfinger.fingerId) != pressFinger_) return false;
            {
                bool landed = pressLanded_;
                PointerUp(FingerToScreen(event.tfinger.x, event.tfinger.y));
                return landed;
            }
        default:
            return false;
    }
}

bool UiSystem::ClickButton(const std::string& objectName) {
    for (UiButton* button : scene_.FindActive<UiButton>()) {
        if (button->sceneObject().name == objectName && button->interactable) return button->Click();
    }
    return false;
}

}  // namespace engine
