#include "app/Presentation.h"

#include "engine/app/SplashScreen.h"
#include "engine/audio/AudioClock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace {
// The colour behind the world where no camera says otherwise.
const engine::Color kClearColor = engine::Color::Rgb(0x1a1423);
}  // namespace

Presentation Presentation::ForWindow(bool fullscreen) {
    Presentation p;
    p.window_ = engine::Window::Create("Gemfield Vigil");
    if (!p.window_) return p;
    p.renderer_ = engine::Renderer::CreateForWindow(p.window_->sdl());
    if (!p.renderer_) {
        p.window_.reset();
        return p;
    }
    if (fullscreen) p.window_->SetFullscreen(true);
    if (!engine::AudioMixer::Default().OpenDevice())
        engine::Log::Info("no sound device: the game runs silent");
    return p;
}

Presentation Presentation::Headless(bool wantsPictures) {
    Presentation p;
    if (wantsPictures)
        p.renderer_ =
            engine::Renderer::CreateOffscreen(engine::Window::kDefaultWidth, engine::Window::kDefaultHeight);
    return p;
}

Presentation::Presentation(Presentation&&) noexcept = default;
Presentation& Presentation::operator=(Presentation&&) noexcept = default;
Presentation::~Presentation() = default;

void Presentation::Attach(engine::Scene& scene) {
    scene.System<engine::UiSystem>().SetRenderer(renderer_.get());
    scene.System<engine::AudioClock>().Drive(engine::AudioMixer::Default());
}

void Presentation::Detach(engine::Scene& scene) {
    scene.System<engine::UiSystem>().SetRenderer(nullptr);
}

void Presentation::Draw(engine::Scene& scene) {
    if (!renderer_) return;
    engine::Camera* camera = engine::Camera::main(scene);
    renderer_->BeginFrame(camera ? camera->backgroundColor : kClearColor);
    world_.Draw(*renderer_, scene);
    scene.System<engine::UiSystem>().Draw();
    engine::SplashScreen::Draw(*renderer_);
    renderer_->EndFrame();
}

void Presentation::CaptureNextFrame() {
    if (renderer_) renderer_->CaptureNextFrame();
}

bool Presentation::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        engine::Log::Warning("no picture to save: nothing was drawn");
        return false;
    }
    return renderer_->SavePng(path);
}
