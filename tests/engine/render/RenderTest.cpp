// Drawing the world: sprites through the perspective camera onto an offscreen target, read back
// pixel by pixel; sorting, blending, materials, letterboxing, screenshots, gradients, animation.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAnimatorOutput.h"
#include "engine/render/SpriteDrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Pure primaries survive drawing unblended, so tests can compare them exactly or search a whole
// image for them. Black stands for the letterbox bars.
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};
// The clear colour is a grey that is neither a sprite colour nor the black of the bars, so a pixel
// tells whether it is background, sprite or bar. The two constants must change together.
const Color kClear = Color::Rgb(0x202020);
constexpr Rgba8 kClearPixel{0x20, 0x20, 0x20, 255};

// Frames of "block": solid red, green, blue, white, dark grey. "half": red left, blue right.
std::vector<SpriteSheet> TestSheets() {
    AssetResult<Palette> palette =
        Palette::Parse("r ff0000\ng 00ff00\nb 0000ff\nw ffffff\nh 404040\n", "test palette");
    // EXPECT rather than ASSERT, because googletest's fatal assertions return without a value and
    // this function returns one.
    EXPECT_TRUE(palette.Ok());
    std::vector<SpriteSheet> sheets;
    // The order of the sheets matters: the window test builds a second library from this list and
    // relies on both handing out equal texture ids. Each letter is a palette key and each row of
    // "block" is five frames of 4 pixels side by side.
    for (const char* text : {
             "name: block\nframe: 4 4\nanim: cycle 0 3 10 loop\n---\n"
             "rrrrggggbbbbwwwwhhhh\nrrrrggggbbbbwwwwhhhh\nrrrrggggbbbbwwwwhhhh\nrrrrggggbbbbwwwwhhhh\n",
             "name: half\nframe: 4 4\n---\nrrbb\nrrbb\nrrbb\nrrbb\n",
         }) {
        AssetResult<SpriteSheet> sheet = ParseSpriteSheet(text, palette.Value(), "test sheet");
        EXPECT_TRUE(sheet.Ok()) << sheet.Error().ToString();
        sheets.push_back(sheet.Value());
    }
    return sheets;
}

// Indices into "block", in the order of its columns: rrrr, gggg, bbbb, wwww, hhhh.
enum Frame { kRedFrame, kGreenFrame, kBlueFrame, kWhiteFrame, kGreyFrame };

// A 4 px block is 8 units wide: with the default view from depth 10 it covers about 14 of the
// 160 output rows.
constexpr float kTestPixelsPerUnit = 0.5f;

// The channels are promoted to int before subtracting, so a difference below zero doesn't wrap.
// The tolerance absorbs the rounding of blends and is applied to each channel alone.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// The pixels of one colour: left, top inclusive; right, bottom exclusive.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
};

// Finds the bounding box of the colour, not its area: pixels of another colour inside it don't
// shrink it. Red in columns 38 to 51 gives left 38, right 52 and width 14. Nothing is returned
// when no pixel matches, so callers that dereference at once rely on the colour being there.
std::optional<Box> Extent(const RgbaImage& image, Rgba8 colour) {
    std::optional<Box> box;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (!Near(image.At(x, y), colour)) continue;
            if (!box) box = Box{x, y, x + 1, y + 1};
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x + 1);
            box->bottom = std::max(box->bottom, y + 1);
        }
    }
    return box;
}

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 90, kHeight = 160;  // exactly 9:16: the viewport is the output

    // The renderer comes from a member initializer and is checked first, since the library is
    // built on it. With the camera at z = -10, a sprite at z = 0 lies at depth 10, the depth the
    // pixel sizes in these tests are worked out for.
    void SetUp() override {
        ASSERT_TRUE(renderer);
        library = std::make_shared<SpriteLibrary>(
            SpriteLibrary::FromSheets(TestSheets(), renderer.get(), kTestPixelsPerUnit));
        cameraObject.SetPosition({0, 0, -10});
        cameraObject.AddComponent<Camera>();
        scene.FinishLoading();
    }

    Camera& camera() { return *cameraObject.GetComponent<Camera>(); }

    // The sheet name doubles as the object's name. The result of Find is dereferenced unchecked,
    // so the sheet and frame must exist. Sprites are added after FinishLoading and must show in
    // the next Render without a scene.Frame in between.
    SpriteRenderer& AddSprite(const char* sheet, int frame, Vec3 position) {
        SceneObject& object = scene.CreateObject(sheet);
        object.SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = *library->Find(sheet, frame);
        return sprite;
    }
    SpriteRenderer& AddBlock(int frame, Vec3 position = {}) { return AddSprite("block", frame, position); }

    // Draws the scene as it stands and doesn't advance it, so a changed component shows at once,
    // while animation and the clearing away of destroyed objects need scene.Frame. The offscreen
    // renderer keeps each finished frame for reading back; a window's has to be asked with
    // CaptureNextFrame.
    RgbaImage Render() {
        renderer->BeginFrame(kClear);
        world.Draw(*renderer, scene);
        renderer->EndFrame();
        return renderer->CapturedFrame();
    }

    Rgba8 CentrePixel(const RgbaImage& image) { return image.At(kWidth / 2, kHeight / 2); }

    // The renderer is declared first and so destroyed last, after the library that was built with
    // a raw pointer to it.
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(kWidth, kHeight);
    std::shared_ptr<SpriteLibrary> library;
    Scene scene;
    // Initialized from scene, so it has to stay declared below it.
    SceneObject& cameraObject = scene.CreateObject("Camera");
    WorldRenderer world;
};

// Compares the drawn pixels with the camera's own projection of the sprite's bounds, for sprites
// off centre, scaled and at another depth. At depth 10 the view is about 92.4 units high, so 160
// rows give 1.73 pixels a unit and an 8 unit block covers about 13.9 pixels, drawn as 14.
TEST_F(RenderTest, SpriteLandsWhereTheCameraProjectsIt) {
    const struct {
        Vec3 position;
        float scale;
    } cases[] = {{{0, 0, 0}, 1}, {{2, 3, 0}, 1}, {{-1.5f, -3, 0}, 2}, {{1, -1, 5}, 3}};
    for (const auto& c : cases) {
        SpriteRenderer& sprite = AddBlock(kRedFrame, c.position);
        sprite.sceneObject().SetLocalScale({c.scale, c.scale, 1});
        const RgbaImage image = Render();
        const RectF b = sprite.bounds();
        // World y points up and screen y down, so the top edge on the screen is b.y + b.h. The
        // sprite's z goes in too, because the projection depends on depth.
        const Vec3 topLeft = camera().WorldToScreenPoint({b.x, b.y + b.h, c.position.z});
        const Vec3 bottomRight = camera().WorldToScreenPoint({b.x + b.w, b.y, c.position.z});
        const Vec3 centre = camera().WorldToScreenPoint(c.position);

        std::optional<Box> red = Extent(image, kRed);
        ASSERT_TRUE(red) << c.position.x << "," << c.position.y;
        EXPECT_EQ(red->left, std::lround(topLeft.x));  // corners snap to whole pixels
        EXPECT_EQ(red->top, std::lround(topLeft.y));
        // Extent's right and bottom are exclusive, so they can equal the rounded edge itself with
        // no pixel added or taken away.
        EXPECT_EQ(red->right, std::lround(bottomRight.x));
        EXPECT_EQ(red->bottom, std::lround(bottomRight.y));
        EXPECT_EQ(image.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kRed);
        EXPECT_EQ(image.At(0, 0), kClearPixel);
        // The sprite has to be gone before the next case, or its red would widen the next extent.
        // A frame of zero seconds follows Destroy so that no time passes.
        Destroy(sprite.sceneObject());
        scene.Frame(0);
    }
}

TEST_F(RenderTest, ProjectionPutsTheCameraCentreMidViewportAndYUp) {
    cameraObject.SetPosition({3, 4, -10});
    // The default view is eight times as high as a 60-degree one at every depth.
    const float halfHeight = 10 * 8 * std::tan(30 * 3.14159265f / 180);
    // halfHeight is 80 * tan 30°, about 46.2 units at depth 10. In the last case the depth is 20
    // and half the view is 92.4 units, so the same offset reaches only half way up: 0.5 + 0.25 =
    // 0.75. The viewport's z is the depth from the camera, not the world z.
    const struct {
        Vec3 world;
        Vec3 viewport;
    } cases[] = {
        {{3, 4, 0}, {0.5f, 0.5f, 10}},
        {{3, 4 + halfHeight, 0}, {0.5f, 1, 10}},
        {{3 - halfHeight * 9 / 16, 4 - halfHeight, 0}, {0, 0, 10}},
        {{3, 4 + halfHeight, 10}, {0.5f, 0.75f, 20}},  // twice as deep: half as far from the centre
    };
    for (const auto& c : cases) {
        const Vec3 v = camera().WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-4);
        const Vec3 s = camera().WorldToScreenPoint(c.world);  // pixels, y down
        // Nothing has been drawn in this test, so screen points come out for a 540 by 960 screen
        // and not for the 90 by 160 target. Tests that compare them with pixels render first.
        EXPECT_NEAR(s.x, c.viewport.x * 540, 1e-2);
        EXPECT_NEAR(s.y, (1 - c.viewport.y) * 960, 1e-2);
    }
}

// The view taken once for a plane answers "in view?" exactly as the point's projection does, at the
// edges too, and follows a changed field of view.
TEST_F(RenderTest, TheViewOfAPlaneShowsWhatTheProjectionPutsInTheViewport) {
    cameraObject.SetPosition({3, 4, -10});
    // The viewport is half open: 0 is inside and 1 is not, so a point on the left or bottom edge
    // shows and one on the right or top edge doesn't.
    auto inViewport = [&](Vec3 p) {
        const Vec3 v = camera().WorldToViewportPoint(p);
        return v.x >= 0 && v.x < 1 && v.y >= 0 && v.y < 1;
    };
    for (float fieldOfView : {Camera::kDefaultFieldOfView, 60.0f}) {
        camera().fieldOfView = fieldOfView;
        const Camera::View view = camera().ViewAt(0);
        // The height is 2 * depth * tan(angle / 2), and dividing by 360 halves the angle while
        // turning it into radians. At 60 degrees and depth 10 that is about 11.5 units. The
        // tolerance is relative because the default view is eight times as high.
        EXPECT_NEAR(view.height, 20 * std::tan(fieldOfView * 3.14159265f / 360), 1e-3 * view.height);
        EXPECT_NEAR(view.height / view.width, 16.0f / 9, 1e-4);
        int shown = 0;
        for (float x : {3 - view.width / 2, 3.0f, 3 + view.width / 2}) {
            for (float y : {4 - view.height / 2, 4.0f, 4 + view.height / 2}) {
                for (float nudge : {-1.0f, 0.0f, 1.0f}) {
                    // Steps to the neighbouring float below or above, or stays put for a nudge of
                    // 0. That puts points exactly on each edge and one representable step to
                    // either side, where two formulas that round differently would disagree.
                    const Vec3 p{std::nextafter(x, x + nudge), std::nextafter(y, y + nudge), 0};
                    EXPECT_EQ(view.Shows(p.xy()), inViewport(p)) << p.x << ", " << p.y;
                    shown += view.Shows(p.xy());
                }
            }
        }
        // There are 3 * 3 * 3 = 27 points. Some must show and some must not, or the comparison
        // above could pass with both sides giving one constant answer.
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, 27);
    }
}

TEST_F(RenderTest, CameraDepthAndObjectDepthZoom) {
    AddBlock(kRedFrame);
    const int nearWidth = Extent(Render(), kRed)->width();
    cameraObject.SetPosition({0, 0, -20});
    const int farWidth = Extent(Render(), kRed)->width();
    // The far width is doubled, so a single pixel of rounding in it counts as 2, which is the
    // tolerance.
    EXPECT_NEAR(farWidth * 2, nearWidth, 2);

    cameraObject.SetPosition({0, 0, -10});
    // The sorting order outranks depth: the green block at depth 20 is drawn over the red one at
    // depth 10, at half its size.
    AddBlock(kGreenFrame, {0, 0, 10}).sortingOrder = 1;  // in front by order, but farther away
    const RgbaImage image = Render();
    EXPECT_NEAR(Extent(image, kGreen)->width() * 2, nearWidth, 2);
    EXPECT_EQ(Extent(image, kRed)->width(), nearWidth);  // red still shows around the smaller green

    cameraObject.SetPosition({0, 0, 11});  // past the sprites: nothing in front of the camera
    EXPECT_FALSE(Extent(Render(), kRed));
}

TEST_F(RenderTest, FlipXMirrorsAroundThePivot) {
    SpriteRenderer& sprite = AddSprite("half", 0, {});
    std::optional<Box> unflipped;
    for (bool flip : {false, true}) {
        sprite.flipX = flip;
        const RgbaImage image = Render();
        const Box red = *Extent(image, kRed), blue = *Extent(image, kBlue);
        EXPECT_EQ(red.left < blue.left, !flip);
        const Box whole{std::min(red.left, blue.left), red.top, std::max(red.right, blue.right), red.bottom};
        // The unflipped pass runs first and sets the reference the flipped one is held against.
        if (!unflipped) unflipped = whole;
        EXPECT_EQ(whole.left, unflipped->left);  // the same place, mirrored in it
        EXPECT_EQ(whole.right, unflipped->right);
        // The two halves must meet without a gap, an overlap or a column of mixed colour at the
        // seam.
        EXPECT_EQ(red.width() + blue.width(), whole.width());
    }
}

TEST_F(RenderTest, SortingLayerThenOrderThenCreationDecidesTheOverlap) {
    const struct {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        Rgba8 expected;  // the first sprite is red, the second green
    } cases[] = {
        {"Default", 0, "Default", 0, kGreen},    // same keys: the newer one in front
        {"Default", 1, "Default", 0, kRed},      // higher order in front
        {"Player", 0, "Enemy", 0, kRed},         // later layer in front
        {"Enemy", 100, "Player", -100, kGreen},  // the layer outranks the order
        {"NoSuchLayer", 0, "Field", 5, kRed},    // unknown draws as Default, in front of the ground
        {"Background", 0, "NoSuchLayer", -1, kGreen},
    };
    LogCapture log;
    for (const auto& c : cases) {
        // Both blocks cover the centre, so its pixel shows which was drawn last. Red has to be
        // created before green, because the case with equal keys is decided by age.
        SpriteRenderer& first = AddBlock(kRedFrame);
        SpriteRenderer& second = AddBlock(kGreenFrame);
        first.sortingLayerName = c.firstLayer;
        first.sortingOrder = c.firstOrder;
        second.sortingLayerName = c.secondLayer;
        second.sortingOrder = c.secondOrder;
        EXPECT_EQ(CentrePixel(Render()), c.expected) << c.firstLayer << " vs " << c.secondLayer;
        Destroy(first.sceneObject());
        Destroy(second.sceneObject());
        scene.Frame(0);
    }
}

// The offscreen renderer draws upright sprites itself and leaves turned ones to SDL: the draw order
// holds across the two.
TEST_F(RenderTest, TurnedAndUprightSpritesKeepTheirOrder) {
    // With equal orders the newer upright sprite belongs in front, and with order 1 the turned one
    // does, so each kind is drawn over the other once. A 30 degree turn still leaves the centre
    // covered.
    for (const bool turnedInFront : {false, true}) {
        SpriteRenderer& turned = AddBlock(kRedFrame);
        turned.sceneObject().SetLocalRotation(30);
        SpriteRenderer& upright = AddBlock(kGreenFrame);
        turned.sortingOrder = turnedInFront ? 1 : 0;
        EXPECT_EQ(CentrePixel(Render()), turnedInFront ? kRed : kGreen) << turnedInFront;
        Destroy(turned.sceneObject());
        Destroy(upright.sceneObject());
        scene.Frame(0);
    }
}

// The green block is created between the template and its clone. Were the clone to take the
// template's place in the order, green would cover it; red at the centre shows it counts as the
// newest.
TEST_F(RenderTest, ACloneDrawsInFrontOfItsTemplateAndOfOlderSprites) {
    SceneObject& prototype = scene.CreateTemplate("proto");
    prototype.AddComponent<SpriteRenderer>().sprite = *library->Find("block", kRedFrame);
    AddBlock(kGreenFrame);
    Instantiate(prototype, {0, 0, 0}, 0);
    EXPECT_EQ(CentrePixel(Render()), kRed);
}

TEST_F(RenderTest, TintAlphaAndGarlicMaterialBlend) {
    // Half alpha over the clear grey gives 255 / 2 + 32 / 2 = 143.5, close to 0x90, in red and 32
    // / 2 = 0x10 in the others. Garlic adds the tinted sprite once more on top of itself: 0x40 +
    // 0x40 = 0x80, and with a red tint the other channels stay 0.
    const struct {
        int frame;
        Color color;
        Material material;
        Rgba8 expected;
    } cases[] = {
        {kWhiteFrame, {0, 1, 0, 1}, Material::Normal, kGreen},
        {kRedFrame, {1, 1, 1, 0.5f}, Material::Normal, {0x90, 0x10, 0x10, 255}},  // half over the clear grey
        {kRedFrame, {1, 1, 1, 0}, Material::Normal, kClearPixel},
        {kGreyFrame, Color::White(), Material::Normal, {0x40, 0x40, 0x40, 255}},
        {kGreyFrame, Color::White(), Material::Garlic, {0x80, 0x80, 0x80, 255}},
        {kGreyFrame, {1, 0, 0, 1}, Material::Garlic, {0x80, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SpriteRenderer& sprite = AddBlock(c.frame);
        sprite.color = c.color;
        sprite.material = c.material;
        const Rgba8 got = CentrePixel(Render());
        EXPECT_TRUE(Near(got, c.expected)) << int(got.r) << " " << int(got.g) << " " << int(got.b);
        Destroy(sprite.sceneObject());
        scene.Frame(0);
    }
}

// Where SDL draws a window in software, the canvas draws into the window's own pixels (blue, green,
// red in memory under the dummy video driver): the window shows what the offscreen target shows.
TEST_F(RenderTest, ASoftwareWindowShowsWhatTheOffscreenTargetShows) {
    auto window = Window::Create("render test", kWidth, kHeight);
    ASSERT_TRUE(window);
    auto windowRenderer = Renderer::CreateForWindow(window->sdl());
    ASSERT_TRUE(windowRenderer);
    // The same sheets in the same order: the window's textures get the ids the sprites hold.
    SpriteLibrary windowLibrary =
        SpriteLibrary::FromSheets(TestSheets(), windowRenderer.get(), kTestPixelsPerUnit);
    // The sprites carry ids given out by the offscreen renderer, and the window's renderer looks
    // the same ids up among its own textures. If they differed, the comparison below would mean
    // nothing.
    ASSERT_EQ(windowLibrary.Find("half", 0)->texture, library->Find("half", 0)->texture);

    // Together the three sprites cover flipping, the additive pass and a tinted, half transparent
    // blend.
    AddSprite("half", 0, {-6, 8, 0}).flipX = true;
    AddBlock(kGreyFrame, {4, -4, 0}).material = Material::Garlic;
    AddBlock(kRedFrame, {2, 2, 0}).color = {0.2f, 0.6f, 1, 0.5f};
    const RgbaImage offscreen = Render();

    windowRenderer->BeginFrame(kClear);
    world.Draw(*windowRenderer, scene);
    // The capture is requested before EndFrame, which finishes the frame to be read.
    windowRenderer->CaptureNextFrame();
    windowRenderer->EndFrame();
    const RgbaImage shown = windowRenderer->CapturedFrame();
    ASSERT_EQ(shown.Width(), kWidth);
    ASSERT_EQ(shown.Height(), kHeight);
    // Differences are counted so that a mismatch gives one failure and not one for each pixel. No
    // tolerance is allowed: both pictures must be equal to the bit.
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += shown.At(x, y) == offscreen.At(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);

    // A resize gives the window new pixels: the canvas follows them.
    SDL_SetWindowSize(window->sdl(), 2 * kWidth, 2 * kHeight);
    // Gives SDL the chance to process the new size before the next frame is drawn.
    SDL_PumpEvents();
    windowRenderer->BeginFrame(kClear);
    world.Draw(*windowRenderer, scene);
    windowRenderer->CaptureNextFrame();
    windowRenderer->EndFrame();
    const RgbaImage resized = windowRenderer->CapturedFrame();
    ASSERT_EQ(resized.Width(), 2 * kWidth);
    // The same picture at twice the size: four times the sprites' pixels.
    const auto drawn = [](const RgbaImage& image) {
        int count = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                count += image.At(x, y) == kClearPixel ? 0 : 1;
        return count;
    };
    // The doubled window is still 9:16, so no black bars get into the count. The 10 percent allows
    // for corners that snap to whole pixels separately at each size.
    EXPECT_NEAR(drawn(resized), 4 * drawn(offscreen), 0.1 * 4 * drawn(offscreen));
}

TEST_F(RenderTest, DrawsAreBatchedByTextureAndBlend) {
    renderer->BeginFrame(kClear);
    world.Draw(*renderer, scene);
    renderer->EndFrame();
    EXPECT_EQ(renderer->batchCount(), 0);  // an empty frame sends no empty batch

    // The three blocks share a texture and a blend, so one batch holds them. Their orders 0, 1 and
    // 2 make the middle one Sorted()[1] below.
    for (int i = 0; i < 3; ++i)
        AddBlock(kRedFrame, {static_cast<float>(i), 0, 0}).sortingOrder = i;
    Render();
    EXPECT_EQ(renderer->batchCount(), 1);

    scene.System<SpriteDrawList>().Sorted()[1]->material = Material::Garlic;
    Render();
    // The Garlic sprite is drawn normally and then again additively. The first batch holds sprites
    // 0 and 1, the second sprite 1 again, and the third sprite 2, which can't join the first
    // without breaking the draw order.
    EXPECT_EQ(renderer->batchCount(), 3);  // normal, then the additive pass, then normal again
}

TEST(Letterbox, ViewportIsTheCentredPortraitArea) {
    // The largest 9:16 area is centred: in 1000 by 960 it is 540 wide with (1000 - 540) / 2 = 230
    // on each side, and in 540 by 1200 it is 960 high with 120 above and below. An output without
    // width gives an empty rectangle.
    const struct {
        int w, h;
        RectF expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1000, 960, {230, 0, 540, 960}},
        {540, 1200, {0, 120, 540, 960}},
        {0, 960, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const RectF v = Renderer::LetterboxViewport(c.w, c.h);
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.w, c.expected.w);
        EXPECT_EQ(v.h, c.expected.h);
    }
}

TEST(Letterbox, BarsStayBlackUnderSpritesAndTheSpriteFollowsTheViewport) {
    auto renderer = Renderer::CreateOffscreen(200, 160);  // viewport 90x160 at x = 55
    ASSERT_TRUE(renderer);
    auto library = SpriteLibrary::FromSheets(TestSheets(), renderer.get(), kTestPixelsPerUnit);
    Scene scene;
    SceneObject& cam = scene.CreateObject("Camera");
    cam.SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    SceneObject& wide = scene.CreateObject("Wide");
    // The block becomes 8 * 20 = 160 units wide against a view of about 52, so it would run over
    // both bars if drawing weren't clipped to the viewport.
    wide.SetLocalScale({20, 1, 1});  // far wider than the viewport
    wide.AddComponent<SpriteRenderer>().sprite = *library.Find("block", kRedFrame);
    scene.FinishLoading();

    renderer->BeginFrame(kClear);
    WorldRenderer().Draw(*renderer, scene);
    renderer->EndFrame();
    const RgbaImage image = renderer->CapturedFrame();
    const Box red = *Extent(image, kRed);
    EXPECT_EQ(red.left, 55);
    EXPECT_EQ(red.right, 145);
    // Columns 54 and 145 are the bar pixels that touch the viewport, 0 and 199 the outermost. Row
    // 80 crosses the sprite and row 0 lies above it, so the clear colour must stay off the bars as
    // well.
    for (int x : {0, 54, 145, 199}) {
        EXPECT_EQ(image.At(x, 80), kBlack) << x;
        EXPECT_EQ(image.At(x, 0), kBlack) << x;
    }
    EXPECT_EQ(image.At(55, 0), kClearPixel);
    EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 0}).x, 100);  // screen points include the bar
}

// Another screen shown on this one (a replay of a session on a larger screen): the layout is the
// other screen's, the picture that screen scaled to fit, letterboxed, and a screenshot this one's.
TEST(Letterbox, AnotherScreenIsDrawnScaledToFit) {
    auto renderer = Renderer::CreateOffscreen(200, 160);  // its own viewport: 90x160 at x = 55
    ASSERT_TRUE(renderer);
    // The layout is now 180 by 320 and is shown at half size in the 90 by 160 area. The red half,
    // 0 to 90, becomes 0 to 45 and lands on columns 55 to 100.
    renderer->ShowAs({0, 0, 180, 320});
    EXPECT_EQ(renderer->outputWidth(), 180);
    EXPECT_EQ(renderer->outputHeight(), 320);
    const RectF v = renderer->viewport();
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.w, 180);
    EXPECT_EQ(v.h, 320);
    renderer->BeginFrame(kClear);
    renderer->FillRect({0, 0, 90, 320}, Color{1, 0, 0, 1});  // the screen's left half
    renderer->EndFrame();
    const RgbaImage image = renderer->CapturedFrame();
    ASSERT_EQ(image.Width(), 200);
    ASSERT_EQ(image.Height(), 160);
    const Box red = *Extent(image, kRed);
    EXPECT_EQ(red.left, 55);
    EXPECT_EQ(red.right, 100);
    EXPECT_EQ(red.top, 0);
    EXPECT_EQ(red.bottom, 160);
    EXPECT_EQ(image.At(120, 80), kClearPixel);
    EXPECT_EQ(image.At(20, 80), kBlack);
    EXPECT_EQ(image.At(170, 80), kBlack);
}

TEST_F(RenderTest, SavePngWritesTheCapturedFrame) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "render_test_shot.png";
    // A file left by an earlier run could otherwise pass for the one written here.
    std::filesystem::remove(path);
    {
        LogCapture log;
        auto fresh = Renderer::CreateOffscreen(8, 8);
        EXPECT_FALSE(fresh->SavePng(path.string()));  // no frame yet
    }
    AddBlock(kBlueFrame);
    Render();
    ASSERT_TRUE(renderer->SavePng(path.string()));

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, which the
    // lambda below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, kWidth);
    EXPECT_EQ(rgba->h, kHeight);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    const auto at = [&](int x, int y) {
        // Rows are stepped by pitch, since SDL may pad them beyond four bytes a pixel.
        const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(kWidth / 2, kHeight / 2), kBlue);
    EXPECT_EQ(at(0, 0), kClearPixel);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, AnimatorDrivesTheSpriteFrames) {
    std::optional<AnimationFrames> cycle = library->FindAnimation("block", "cycle");
    ASSERT_TRUE(cycle);
    SceneObject& hero = scene.CreateObject("Hero");
    hero.AddComponent<SpriteRenderer>();
    auto& animator = hero.AddComponent<Animator>();
    // The output is attached before the controller is set, and the loop expects frame 0 on the
    // sprite before any scene.Frame has run.
    animator.output = std::make_shared<SpriteAnimatorOutput>(library);
    animator.SetController(AnimatorController::Builder().State("Cycle", *cycle).Build());

    // The animation takes 3 frames from frame 0 at 10 a second, so each step of 0.1 s moves on by
    // one and step 3 is back at red. White and grey lie outside its range and must not appear.
    const Rgba8 colours[] = {kRed, kGreen, kBlue, kRed};  // 10 frames a second, looping over three
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(hero.GetComponent<SpriteRenderer>()->sprite.frame, step % 3);
        EXPECT_EQ(CentrePixel(Render()), colours[step]) << step;
        scene.Frame(0.1f);
    }
}

TEST(SpriteLibrary, LoadsTheGameSheetsHeadless) {
    // Without a renderer the sheets load with no textures: a sprite is valid and has its source
    // and pivot, while its texture handle isn't. The numbers below describe the gem sheet in the
    // asset directory and have to follow it if it changes.
    const SpriteLibrary library = SpriteLibrary::LoadAssets(GAME_ASSET_DIR, nullptr);
    const Sprite* gem = library.Find("example_gem", 3);
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->valid());
    EXPECT_FALSE(gem->texture.valid());
    EXPECT_EQ(gem->source.w, 10);
    EXPECT_EQ(gem->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(library.FrameCount("example_gem"), 4);
    std::optional<AnimationFrames> shine = library.FindAnimation("example_gem", "shine");
    ASSERT_TRUE(shine);
    EXPECT_EQ(shine->first, 0);
    EXPECT_EQ(shine->count, 4);
    EXPECT_EQ(shine->fps, 8);
    // Frames count from 0, so 4 is the first index past the four frames. Unknown frames, sheets
    // and animations give an empty result.
    EXPECT_EQ(library.Find("example_gem", 4), nullptr);
    EXPECT_EQ(library.Find("no_such_sheet"), nullptr);
    EXPECT_FALSE(library.FindAnimation("example_gem", "no_such_anim"));
}

TEST(SpriteRendererBounds, FollowPivotScaleAndFlip) {
    AssetResult<Palette> palette = Palette::Parse("r ff0000\n", "p");
    // An 8x4 frame with its pivot a quarter along the bottom edge.
    AssetResult<SpriteSheet> sheet =
        ParseSpriteSheet("name: s\nframe: 8 4\npivot: 2 4\n---\nrrrrrrrr\nrrrrrrrr\nrrrrrrrr\nrrrrrrrr\n",
                         palette.Value(), "s");
    ASSERT_TRUE(sheet.Ok()) << sheet.Error().ToString();
    // At 4 pixels a unit the 8 by 4 frame is 2 by 1 units, and its pivot lies 2 / 4 = 0.5 units
    // from the left edge.
    const SpriteLibrary library = SpriteLibrary::FromSheets({sheet.Value()}, nullptr, 4);
    Scene scene;
    SceneObject& object = scene.CreateObject("o");
    object.SetPosition({10, 20, 0});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    scene.FinishLoading();
    EXPECT_EQ(sprite.bounds().w, 0);  // no sprite yet

    sprite.sprite = *library.Find("s");
    // The object stands at x = 10, so the left edge is 10 - 0.5 = 9.5, or 10 - 1 = 9 at twice the
    // size. Flipped, the pivot is 0.5 from the right edge, which puts the left one at 10 - 1.5 =
    // 8.5.
    const struct {
        float scale;
        bool flip;
        RectF expected;
    } cases[] = {
        {1, false, {9.5f, 20, 2, 1}},
        {2, false, {9, 20, 4, 2}},
        {1, true, {8.5f, 20, 2, 1}},  // mirrored around the pivot
    };
    for (const auto& c : cases) {
        object.SetLocalScale({c.scale, c.scale, 1});
        sprite.flipX = c.flip;
        const RectF b = sprite.bounds();
        EXPECT_FLOAT_EQ(b.x, c.expected.x);
        EXPECT_FLOAT_EQ(b.y, c.expected.y);
        EXPECT_FLOAT_EQ(b.w, c.expected.w);
        EXPECT_FLOAT_EQ(b.h, c.expected.h);
    }
}

// The draw list holds every renderer that is active and enabled, each once, through leaves from
// its middle and its end, sorts, returns, clones and removals.
TEST(SpriteDrawList, HoldsEachShownRendererOnce) {
    Scene scene;
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 5; ++i) {
        auto& sprite = scene.CreateObject("s" + std::to_string(i)).AddComponent<SpriteRenderer>();
        sprite.sortingOrder = i;
        sprites.push_back(&sprite);
    }
    scene.FinishLoading();
    SpriteDrawList& list = scene.System<SpriteDrawList>();
    // Both vectors are sorted by address, because only membership is compared here, not draw
    // order. A renderer listed twice still fails, as the lengths then differ. Each call also makes
    // the list sort itself, which the later steps depend on.
    auto expectShown = [&](const char* after) {
        std::vector<SpriteRenderer*> shown;
        for (SpriteRenderer* s : sprites) {
            if (s->isActiveAndEnabled()) shown.push_back(s);
        }
        std::vector<SpriteRenderer*> listed = list.Sorted();
        std::sort(shown.begin(), shown.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, shown) << after;
    };
    expectShown("loading");
    sprites[1]->SetEnabled(false);
    sprites[4]->sceneObject().SetActive(false);
    // Disabling again what has already left must not take another renderer out of the list.
    sprites[1]->SetEnabled(false);
    expectShown("leaves from the middle and the end");
    sprites[0]->SetEnabled(false);  // after a sort, which moved every renderer in the list
    sprites[4]->sceneObject().SetActive(true);
    // Likewise, a second activation must not list the renderer twice.
    sprites[4]->sceneObject().SetActive(true);
    expectShown("a leave after the sort, and a return");
    SceneObject& clone = scene.Instantiate(sprites[2]->sceneObject());
    sprites.push_back(clone.GetComponent<SpriteRenderer>());
    expectShown("a clone");
    scene.Destroy(sprites[2]->sceneObject());
    scene.Frame(1.0f / 60);
    // expectShown dereferences each pointer in sprites, so the destroyed one has to be dropped
    // before the next call. Index 0 stays the same sprite for the step after.
    sprites.erase(sprites.begin() + 2);
    expectShown("a removal");
    sprites[0]->SetEnabled(true);
    expectShown("the first back");
}

// The tag wins over creation order only while its camera is enabled. After a falls inactive, with
// second still disabled, no camera is left to choose.
TEST(CameraMain, IsTheTaggedCameraElseTheFirstActive) {
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    Camera& first = a.AddComponent<Camera>();
    SceneObject& b = scene.CreateObject("B");
    Camera& second = b.AddComponent<Camera>();
    scene.FinishLoading();
    EXPECT_EQ(Camera::main(scene), &first);
    b.tag = Camera::kMainTag;
    EXPECT_EQ(Camera::main(scene), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(scene), &first);
    a.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Gradient, EvaluatesBetweenKeysAndClamps) {
    // The keys are given out of order on purpose: evaluation has to go by their times. Colour runs
    // red, green, blue at 0, 0.5 and 1, while alpha has its own keys and holds 1 up to 0.25 and 0
    // from 0.75.
    const Gradient gradient(
        {{Color::Rgb(0x0000ff), 1}, {Color::Rgb(0xff0000), 0}, {Color::Rgb(0x00ff00), 0.5f}},
        {{1, 0.25f}, {0, 0.75f}});
    // At 0.5 the colour is exactly the green key, while alpha is half way between 0.25 and 0.75,
    // so 0.5. Times outside 0 to 1 take the nearest end, and NaN takes the start.
    const struct {
        float t;
        Color expected;
    } cases[] = {
        {0, {1, 0, 0, 1}},  {0.25f, {0.5f, 0.5f, 0, 1}}, {0.5f, {0, 1, 0, 0.5f}},       {1, {0, 0, 1, 0}},
        {-3, {1, 0, 0, 1}}, {7, {0, 0, 1, 0}},           {std::nanf(""), {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        const Color got = gradient.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.t;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5) << c.t;
    }
    // A gradient without keys is opaque white, which leaves whatever it tints unchanged.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

}  // namespace
}  // namespace engine
