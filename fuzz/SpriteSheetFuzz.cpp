// The sprite sheet and palette parsers on any text: they report errors and never crash, and a
// sheet they accept is whole: its image holds every frame, its animations stay within the frames
// and its pivot inside a frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteSheet.h"

namespace {

const engine::Palette& GamePalette() {
    static const engine::Palette palette = [] {
        engine::AssetResult<engine::Palette> loaded =
            engine::Palette::LoadFile(std::string(GAME_ASSET_DIR) + "/palette.txt");
        if (!loaded.Ok()) fuzz::Fail("the game's palette does not load");
        return loaded.Value();
    }();
    return palette;
}

void CheckSheet(const engine::SpriteSheet& sheet) {
    if (sheet.frameWidth <= 0 || sheet.frameHeight <= 0 || sheet.FrameCount() <= 0)
        fuzz::Fail("a sheet without frames was accepted");
    if (sheet.image.Width() != sheet.columns * sheet.frameWidth ||
        sheet.image.Height() != sheet.rows * sheet.frameHeight)
        fuzz::Fail("a sheet's image does not match its frames");
    if (sheet.pivotX < 0 || sheet.pivotX > sheet.frameWidth || sheet.pivotY < 0 ||
        sheet.pivotY > sheet.frameHeight)
        fuzz::Fail("a pivot outside the frame was accepted");
    for (const engine::SpriteAnimation& animation : sheet.animations) {
        if (animation.firstFrame < 0 || animation.frameCount <= 0 ||
            animation.firstFrame + animation.frameCount > sheet.FrameCount())
            fuzz::Fail("an animation past the frames was accepted");
    }
    sheet.FrameImage(0);
    sheet.FrameImage(sheet.FrameCount() - 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ScratchFolder();
    GamePalette();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Palette::Parse(text, "fuzz");
    engine::AssetResult<engine::SpriteSheet> sheet = engine::ParseSpriteSheet(text, GamePalette(), "fuzz");
    if (sheet.Ok()) CheckSheet(sheet.Value());
    return 0;
}
