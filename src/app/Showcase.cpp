/*
 * Builds two demo scenes out of the engine's own parts. BuildShowcase sets up a camera with music,
 * a panel of controls, a walker steered by the joystick and four chasers after it;
 * BuildCrowdShowcase has a wandering hero followed by the camera and as many chasers as asked for.
 * Both lay the same ground and make their figures with Walker, which leaves the behaviour for the
 * caller to add. The sprite library must not be null, but sprites missing from it are tolerated.
 */
#include "app/Showcase.h"

#include <cmath>
#include <string>

#include "app/ShowcaseBehaviours.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimatorOutput.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "presentation/BGMClip.h"
#include "presentation/SEClip.h"
#include "assembly/SoundBank.h"
#include "assembly/UiBuilder.h"

namespace {

// At this depth one sprite pixel is three screen pixels in the default window.
constexpr float kCameraDepth = -17.32f;
// Must not exceed the number of names in the chasers array of BuildShowcase, which is indexed by
// it.
constexpr int kChasers = 4;
// Decorations lie on a grid of this many world units (16 art pixels).
constexpr float kDecorationStep = 8;

// A sheet may lack either animation: its state is then left out, and the transitions are added
// only when both ends exist. Both turn on the same 0.05, so speed 0 idles and speed 10 walks.
std::shared_ptr<const engine::AnimatorController> WalkController(const engine::SpriteLibrary& sprites,
                                                                 const std::string& sheet) {
    engine::AnimatorController::Builder builder;
    builder.Float("Speed", 0);
    auto idle = sprites.FindAnimation(sheet, "idle");
    auto walk = sprites.FindAnimation(sheet, "walk");
    if (idle) builder.State("Idle", *idle);
    if (walk) builder.State("Walk", *walk);
    if (idle && walk) {
        builder.Transition("Idle", "Walk").Greater("Speed", 0.05f);
        builder.Transition("Walk", "Idle").Less("Speed", 0.05f);
    }
    return builder.Build();
}

// Takes the shared pointer, not a plain reference, because the animator's output is built from it
// and outlives this call. A sheet that is not found leaves the renderer without a first sprite.
engine::SceneObject& Walker(engine::Scene& scene, const std::string& name, const std::string& sheet,
                            engine::Vec3 at, const std::shared_ptr<const engine::SpriteLibrary>& sprites) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.SetPosition(at);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    if (const engine::Sprite* first = sprites->Find(sheet)) sprite.sprite = *first;
    sprite.sortingLayerName = "Player";
    auto& animator = object.AddComponent<engine::Animator>();
    animator.output = std::make_shared<engine::SpriteAnimatorOutput>(sprites);
    animator.SetController(WalkController(*sprites, sheet));
    object.AddComponent<engine::RigidBody>();
    auto& body = object.AddComponent<engine::CircleCollider>();
    body.radius = 3.6f;
    // Raises the circle above the object's position, so it spans heights 0.4 to 7.6 there instead
    // of being centred on the feet.
    body.offset = {0, 4};
    return object;
}

// Lays three columns by five rows around the origin, spaced by the tile's width both ways, so the
// tile is taken to be square: a width of 40 puts columns at -40, 0 and 40 and rows from -80 to 80.
// Without the tile there are no decorations either.
void Ground(engine::Scene& scene, const engine::SpriteLibrary& sprites) {
    const engine::Sprite* tile = sprites.Find("ground_tile");
    if (!tile) return;
    const float size = tile->worldSize().x;
    for (int row = -2; row <= 2; ++row) {
        for (int column = -1; column <= 1; ++column) {
            engine::SceneObject& object = scene.CreateObject("Ground");
            object.SetPosition({column * size, row * size, 0});
            auto& sprite = object.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = *tile;
            sprite.sortingLayerName = "Background";
        }
    }
    const char* decorations[] = {"deco_flower", "deco_rock", "deco_grass", "deco_bones"};
    for (int i = 0; i < 12; ++i) {
        engine::SceneObject& object = scene.CreateObject("Decoration");
        // Scatters without a random generator, so the layout is the same every time. The
        // remainders give x from -40 to 40 and y from -64 to 64; i = 3 gives 21 % 11 - 5 = 5 and
        // 15 % 17 - 8 = 7, so (40, 56). As 5 and 17 share no factor, no two of the twelve land on
        // the same row.
        object.SetPosition(
            {(float((i * 7) % 11) - 5) * kDecorationStep, (float((i * 5) % 17) - 8) * kDecorationStep, 0});
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        if (const engine::Sprite* found = sprites.Find(decorations[i % 4])) sprite.sprite = *found;
        sprite.sortingLayerName = "Field";
    }
}

engine::AudioSource& Sound(engine::SceneObject& object, std::shared_ptr<const engine::AudioClip> clip,
                           bool loop, float volume) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    source.volume = volume;
    return source;
}

// Serves music and effect rows alike, as both have a key and a soundFile. The first match wins; a
// key without a row gives null, which becomes the source's clip.
template <class Row, class Key>
std::shared_ptr<const engine::AudioClip> ClipOf(const std::vector<Row>& rows, Key key) {
    for (const Row& row : rows)
        if (row.key == key) return row.soundFile;
    return nullptr;
}

// The slider's listener keeps a reference to the music source, so that source must exist before
// the panel and live as long as the slider. The joystick is returned for the walker to follow.
engine::FloatingJoystick& Panel(engine::Scene& scene, const engine::SpriteLibrary& sprites,
                                engine::AudioSource& music, const SoundBank& sounds) {
    engine::SceneObject& canvas = UiBuilder::Canvas(scene, "ShowcaseCanvas", 10).sceneObject();
    UiRect titleRect;
    titleRect.anchorMin = titleRect.anchorMax = {0.5f, 1};
    titleRect.pivot = {0.5f, 1};
    titleRect.size = {1000, 120};
    titleRect.position = {0, -60};
    UiBuilder::Text(scene, "Title", canvas, titleRect, "Engine showcase", 72).bold = true;
    titleRect.position = {0, -180};
    UiBuilder::Text(scene, "Japanese", canvas, titleRect, "日本語のテキストもきれいに表示", 56);

    UiRect buttonRect;
    buttonRect.anchorMin = buttonRect.anchorMax = {0.5f, 1};
    buttonRect.size = {560, 140};
    buttonRect.position = {0, -380};
    engine::UiButton& button = UiBuilder::Button(scene, "SoundButton", canvas, buttonRect,
                                                 sprites.Find("button"), "Play a sound", 56);
    engine::AudioSource& effect =
        Sound(button.sceneObject(), ClipOf(sounds.seClips(), SEClip::GetCoin), false, 0.7f);
    button.onClick.AddListener([&effect] { effect.Play(); });

    UiRect labelRect;
    labelRect.anchorMin = labelRect.anchorMax = {0.5f, 1};
    labelRect.size = {700, 80};
    labelRect.position = {0, -520};
    engine::UiText& label = UiBuilder::Text(scene, "MusicLabel", canvas, labelRect, "Music volume 50%", 44);

    UiRect sliderRect;
    sliderRect.anchorMin = sliderRect.anchorMax = {0.5f, 1};
    sliderRect.size = {700, 60};
    sliderRect.position = {0, -600};
    engine::UiImage& track = UiBuilder::Image(scene, "MusicSlider", canvas, sliderRect, nullptr);
    track.color = engine::Color::Rgb(0x3b3a4a);
    engine::UiImage& fill = UiBuilder::Image(scene, "Fill", track.sceneObject(), UiRect::Fill(), nullptr);
    fill.color = engine::Color::Rgb(0xdfa12f);
    // The fill and the handle lie over the track, which carries the slider; they are no raycast
    // targets, so presses go to the track.
    fill.raycastTarget = false;
    UiRect handleRect;
    handleRect.size = {70, 90};
    engine::UiImage& handle =
        UiBuilder::Image(scene, "Handle", track.sceneObject(), handleRect, sprites.Find("button_small"));
    handle.raycastTarget = false;
    auto& slider = track.sceneObject().AddComponent<engine::UiSlider>();
    slider.fillRect = fill.sceneObject().GetComponent<engine::RectTransform>();
    slider.handleRect = handle.sceneObject().GetComponent<engine::RectTransform>();
    // Set before the listener is added and without notifying, so no effect plays while the scene
    // is built. The 0.5 must agree with the label's "50%" and with the volume BuildShowcase gives
    // the music.
    slider.SetValueWithoutNotify(0.5f);
    slider.onValueChanged.AddListener([&music, &label, &effect](float value) {
        music.volume = value;
        // Adding a half rounds to the nearest percent: 0.337 gives 34.2 and shows 34, where the
        // cast alone would show 33.
        label.text = "Music volume " + std::to_string(static_cast<int>(value * 100 + 0.5f)) + "%";
        // A drag can change the value many times in a row; a sound still playing is left to end
        // instead of being restarted at each change.
        if (!effect.isPlaying()) effect.Play();
    });

    engine::FloatingJoystick& stick = UiBuilder::Joystick(scene, canvas, sprites, UiBuilder::JoystickLook{});
    // Ends the stick's area at 60% of the canvas height, leaving the top to the button and the
    // slider.
    stick.sceneObject().GetComponent<engine::RectTransform>()->anchorMax = {1, 0.6f};
    return stick;
}

}  // namespace

void BuildShowcase(engine::Scene& scene, std::shared_ptr<const engine::SpriteLibrary> sprites) {
    engine::SceneObject& cameraObject = scene.CreateObject("MainCamera");
    cameraObject.tag = engine::Camera::kMainTag;
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.SetPosition({0, 0, kCameraDepth});

    Ground(scene, *sprites);
    // The bank is local to this function; the audio sources keep their clips through shared
    // pointers after it is gone.
    SoundBank sounds = SoundBank::Load(std::string(GAME_ASSET_DIR) + "/audio/sounds.json");
    engine::AudioSource& music = Sound(cameraObject, ClipOf(sounds.bgmClips(), BGMClip::Title), true, 0.5f);
    cameraObject.AddComponent<ShowcaseMusic>();
    engine::FloatingJoystick& stick = Panel(scene, *sprites, music, sounds);

    engine::SceneObject& walker = Walker(scene, "Walker", "battle_priest", {0, -16, 0}, sprites);
    walker.AddComponent<ShowcaseWalker>().stick = stick;
    const char* chasers[] = {"crab", "ghost", "demon", "fire_man"};
    for (int i = 0; i < kChasers; ++i) {
        // Odd i goes right and even i left, the first two above and the last two below: (-32, 40),
        // (32, 40), (-32, -56), (32, -56), around the walker at (0, -16).
        engine::SceneObject& chaser =
            Walker(scene, "Chaser", chasers[i], {i % 2 ? 32.0f : -32.0f, i < 2 ? 40.0f : -56.0f, 0}, sprites);
        chaser.AddComponent<ShowcaseChaser>().target = walker;
    }
}

// A count of zero or less still gives the ground, the hero and the camera, just no crowd.
void BuildCrowdShowcase(engine::Scene& scene, std::shared_ptr<const engine::SpriteLibrary> sprites, int walkers) {
    Ground(scene, *sprites);
    engine::SceneObject& hero = Walker(scene, "Hero", "battle_priest", {60, 0, 0}, sprites);
    hero.AddComponent<ShowcaseWanderer>();
    hero.GetComponent<engine::SpriteRenderer>()->sortingOrder = 1;  // in front of the crowd around it
    // As a child of the hero the camera moves with it, so its place is set locally: straight in
    // front and half as far again as in the other scene.
    engine::SceneObject& cameraObject = scene.CreateObject("MainCamera", &hero);
    cameraObject.tag = engine::Camera::kMainTag;
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.SetLocalPosition({0, 0, kCameraDepth * 1.5f});

    const char* kinds[] = {"crab", "ghost", "demon", "fire_man"};
    constexpr float kGoldenAngle = 2.39996f;  // spreads them evenly over a disc
    for (int i = 0; i < walkers; ++i) {
        const float angle = static_cast<float>(i) * kGoldenAngle;
        // Starts the crowd 24 units from the hero's starting point at x = 60, so nobody spawns on
        // top of it. The square root makes each step outward smaller as the disc grows: i = 0
        // stands at 24, i = 100 at 59, i = 400 at 94.
        const float distance = 24 + 3.5f * std::sqrt(static_cast<float>(i));
        engine::SceneObject& walker = Walker(scene, "Walker", kinds[i % 4],
                                             {60 + distance * std::cos(angle), distance * std::sin(angle), 0}, sprites);
        walker.GetComponent<engine::RigidBody>()->SetCrowd(true);
        auto& walk = walker.AddComponent<ShowcaseChaser>();
        walk.target = hero;
        // Speeds run from 10 to 14. They cycle by five while the kinds cycle by four, so each kind
        // gets every speed once there are 20 walkers.
        walk.speed = 10 + static_cast<float>(i % 5);
        walk.steps = true;
    }
}
