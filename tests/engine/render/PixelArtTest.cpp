// The pixel-art pipeline: palette and sprite-sheet text parsed into RGBA, packed into one atlas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

// Feeds short texts to the palette and sheet parsers and checks the values they yield, or the line
// and wording of the error, then packs parsed sheets and inspects the atlas pixel by pixel. A
// palette comes first because ParseSpriteSheet needs one to turn keys into colours; sheets and
// loose images then go into an Atlas, and frames are looked up after Pack. TestPalette and
// PatternSheet share the keys k, r, g and b, so a change to one has to be matched in the other.
// Tests that use kAssets read the game's real files and can fail through an asset edit alone.
const std::filesystem::path kAssets = GAME_ASSET_DIR;

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
// Expected both for '.' in a sheet and for the gap around each frame in the atlas.
constexpr Rgba8 kTransparent{0, 0, 0, 0};

Palette TestPalette() {
    AssetResult<Palette> palette = Palette::Parse("k 000000\nr ff0000\ng 00ff00\nb 0000ff\n", "test palette");
    // EXPECT rather than ASSERT: the ASSERT macros return without a value, so they cannot stand in
    // a function that returns one.
    EXPECT_TRUE(palette.Ok());
    return palette.Value();
}

// A sheet whose every pixel is opaque and differs from its neighbours and from the same pixel of
// the next frame, so a misplaced or overlapping frame shows in its pixels.
std::string PatternSheet(const std::string& name, int frameWidth, int frameHeight, int columns, int rows) {
    std::string text = "name: " + name + "\nframe: " + std::to_string(frameWidth) + " " +
                       std::to_string(frameHeight) + "\n---\n";
    for (int y = 0; y < frameHeight * rows; ++y) {
        for (int x = 0; x < frameWidth * columns; ++x) {
            // Frames are numbered along a row, then down. With 9x3 frames in four columns, pixel
            // (20, 4) lies in frame 4 / 3 * 4 + 20 / 9 = 6, and (6 + 20 + 4) % 4 = 2 picks 'g'.
            int frame = (y / frameHeight) * columns + x / frameWidth;
            // One step in x or y inside a frame changes the sum by 1, so direct neighbours differ.
            // The same pixel one frame to the right is 1 + frameWidth further on: widths 9, 4 and
            // 1 shift the colour by 2, 1 and 2 places. A new width has to keep that shift off a
            // multiple of 4.
            text += "krgb"[(frame + x + y) % 4];
        }
        text += '\n';
    }
    return text;
}

TEST(Palette, ReadsKeysColoursAlphaAndComments) {
    AssetResult<Palette> result =
        Palette::Parse("# the game's colours\n\nk 1a1423   # outline\nz 1A142366\n", "p");
    // The message after << is built only when the check fails, so Error() is not called on a good
    // result.
    ASSERT_TRUE(result.Ok()) << result.Error().ToString();
    const Palette& palette = result.Value();
    // '.' is answered by Find below but is not counted here: only the two defined keys are.
    EXPECT_EQ(palette.Size(), 2);
    EXPECT_EQ(palette.Find('k'), (Rgba8{0x1a, 0x14, 0x23, 0xff}));
    EXPECT_EQ(palette.Find('z'), (Rgba8{0x1a, 0x14, 0x23, 0x66}));
    EXPECT_EQ(palette.Find('.'), kTransparent);
    EXPECT_FALSE(palette.Find('q').has_value());
    // Where char is signed this byte is negative, so a lookup that indexes by key has to convert
    // it first.
    EXPECT_FALSE(palette.Find('\xe9').has_value());  // a non-ASCII byte is simply unknown
}

TEST(Palette, ReportsBadLinesWithLineNumbers) {
    struct Case {
        const char* text;
        // Counted from 1, with comment lines included; 0 means the error concerns the text as a
        // whole.
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"k 000000\n. ffffff\n", 2, "cannot be a colour key"},
        {"k 000000\nk 111111\n", 2, "defined twice"},
        {"k 00000g\n", 1, "not an RRGGBB"},
        {"k 0000\n", 1, "not an RRGGBB"},
        {"kk 000000\n", 1, "one-character key"},
        {"# nothing\nk\n", 2, "one-character key"},
        {"# only comments\n", 0, "no colours"},
    };
    for (const Case& c : cases) {
        AssetResult<Palette> result = Palette::Parse(c.text, "palette.txt");
        // Fatal, because the lines below read Error(), which only a failed result has to offer.
        ASSERT_FALSE(result.Ok()) << c.text;
        EXPECT_EQ(result.Error().line, c.line) << c.text;
        EXPECT_NE(result.Error().message.find(c.message), std::string::npos) << result.Error().ToString();
    }
}

TEST(SpriteSheet, ParsesHeaderAndNumbersFramesRowMajor) {
    // Two rows of two 2x2 frames, CRLF line endings on some lines as an editor may save them.
    const char* text =
        "# a test sheet\r\n"
        "name: blocks\n"
        "frame: 2 2   # px\r\n"
        "anim: idle 0 1 2\n"
        "anim: burst 1 3 12.5 once\n"
        "---\n"
        "rrgg\r\n"
        "r.gg\n"
        "bbkk\n"
        "bbkk\n"
        "\n";
    // The pixel rows form a 4x4 image, cut into 2x2 frames: red and green on top, blue and black
    // below. The blank line after the last row must not count as a row.
    AssetResult<SpriteSheet> result = ParseSpriteSheet(text, TestPalette(), "blocks.txt");
    ASSERT_TRUE(result.Ok()) << result.Error().ToString();
    const SpriteSheet& sheet = result.Value();

    EXPECT_EQ(sheet.name, "blocks");
    EXPECT_EQ(sheet.frameWidth, 2);
    EXPECT_EQ(sheet.frameHeight, 2);
    EXPECT_EQ(sheet.FrameCount(), 4);
    // Sheet pivots are in frame pixels, so the middle of a 2-pixel side is 1; the atlas hands them
    // out as fractions of the frame.
    EXPECT_EQ(sheet.pivotX, 1.0f);  // default: the frame's centre
    EXPECT_EQ(sheet.pivotY, 1.0f);

    const Rgba8 frameColours[] = {kRed, kGreen, kBlue, kBlack};
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(sheet.FrameImage(frame).At(0, 0), frameColours[frame]);
    // This is the '.' in "r.gg", the second pixel of the second row.
    EXPECT_EQ(sheet.image.At(1, 1), kTransparent);

    ASSERT_EQ(sheet.animations.size(), 2u);
    const SpriteAnimation* burst = sheet.FindAnimation("burst");
    ASSERT_NE(burst, nullptr);
    // "burst 1 3 12.5 once" is first frame, frame count, rate and mode. Frames 1 to 3 are the last
    // three of four, so this also proves that a range may end exactly at the last frame.
    EXPECT_EQ(burst->firstFrame, 1);
    EXPECT_EQ(burst->frameCount, 3);
    EXPECT_EQ(burst->fps, 12.5f);
    EXPECT_FALSE(burst->loop);
    // The "idle" line names no mode, so looping is the default.
    EXPECT_TRUE(sheet.FindAnimation("idle")->loop);
    EXPECT_EQ(sheet.FindAnimation("walk"), nullptr);
}

TEST(SpriteSheet, ParsesTheExampleGem) {
    AssetResult<Palette> palette = Palette::LoadFile(kAssets / "palette.txt");
    ASSERT_TRUE(palette.Ok()) << palette.Error().ToString();
    AssetResult<SpriteSheet> result =
        LoadSpriteSheetFile(kAssets / "sprites" / "example_gem.txt", palette.Value());
    ASSERT_TRUE(result.Ok()) << result.Error().ToString();
    const SpriteSheet& gem = result.Value();

    EXPECT_EQ(gem.name, "example_gem");
    EXPECT_EQ(gem.FrameCount(), 4);
    // Four 10-pixel frames side by side: 4 * 10 = 40.
    EXPECT_EQ(gem.image.Width(), 40);
    EXPECT_EQ(gem.image.Height(), 10);
    EXPECT_EQ(gem.pivotX, 5.0f);
    EXPECT_EQ(gem.pivotY, 5.0f);
    ASSERT_NE(gem.FindAnimation("shine"), nullptr);
    EXPECT_EQ(gem.FindAnimation("shine")->frameCount, 4);
    // Frame 3 starts at sheet column 30, so these two checks read columns 30 and 34. A wrong frame
    // offset would be likely to miss the corner or the outline.
    EXPECT_EQ(gem.FrameImage(3).At(0, 0), kTransparent);
    EXPECT_EQ(gem.FrameImage(3).At(4, 0), palette.Value().Find('k'));  // the outline
}

TEST(SpriteSheet, ReportsMistakesWithFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"name: a\nframe: 2 1\n---\nkk\nk\n", 5, "row is 1 pixels wide, but the first row (line 4) is 2"},
        {"name: a\nframe: 2 1\n---\nkk\nkz\n", 5, "unknown colour key 'z' at column 2"},
        {"name: a\nframe: 3 1\n---\nk\tk\n", 4, "unknown colour key byte 0x09 at column 2"},
        {"name: a\nsize: 2 1\n---\nkk\n", 2, "unknown header 'size'"},
        {"name: a\nframe: 2 x\n---\nkk\n", 2, "'frame:' needs"},
        {"name: a\nframe: 0 1\n---\nkk\n", 2, "'frame:' needs"},
        {"name a\nframe: 1 1\n---\nk\n", 1, "expected 'key: value'"},
        {"name: a\nname: b\nframe: 1 1\n---\nk\n", 2, "second 'name:' line (first on line 1)"},
        {"name: a b\nframe: 1 1\n---\nk\n", 1, "one word"},
        {"# c\nname: a\n---\nkk\n", 3, "no 'frame:' line"},
        {"name: a\nframe: 1 1\nk\n", 0, "no '---' line"},
        {"name: a\nframe: 1 1\n---\n\n", 3, "no pixel rows"},
        {"name: a\nframe: 3 1\n---\nkkkk\n", 4, "not a whole number of 3-pixel frames"},
        {"name: a\nframe: 1 2\n---\nk\nk\nk\n", 6, "3 pixel rows are not a whole number of 2-pixel frames"},
        {"name: a\nframe: 1 1\nanim: walk 1 2 8\n---\nkk\n", 3, "runs past the last frame"},
        {"name: a\nframe: 1 1\nanim: walk 0 1 8\nanim: walk 1 1 8\n---\nkk\n", 4, "defined twice"},
        {"name: a\nframe: 1 1\nanim: walk 2147483647 2147483647 8\n---\nk\n", 3, "runs past the last frame"},
        {"name: a\nframe: 1 1\nanim: walk 0 1 8 bounce\n---\nk\n", 3, "'anim:' needs"},
        {"name: a\nframe: 1 1\nanim: walk 0 1 0\n---\nk\n", 3, "'anim:' needs"},
        {"name: a\npivot: 3 0\nframe: 2 1\n---\nkk\n", 2, "pivot lies outside the 2x1 frame"},
    };
    for (const Case& c : cases) {
        AssetResult<SpriteSheet> result = ParseSpriteSheet(c.text, TestPalette(), "bad.txt");
        ASSERT_FALSE(result.Ok()) << c.text;
        EXPECT_EQ(result.Error().line, c.line) << c.text;
        EXPECT_NE(result.Error().message.find(c.message), std::string::npos) << result.Error().ToString();
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the source name.
        EXPECT_EQ(result.Error().ToString().rfind("bad.txt:", 0), 0u) << result.Error().ToString();
    }
}

TEST(SpriteSheet, FolderLoadsSortedByFileNameAndSkipsBadSheets) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "pixel_art_folder";
    // An earlier run that was cut short may have left files here, which would change the counts
    // below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the folder is read.
        std::ofstream(folder / file) << text;
    };
    // Written out of name order, so that the sorted result cannot come from the order of creation.
    write("b_second.txt", PatternSheet("second", 1, 1, 1, 1));
    write("a_first.txt", PatternSheet("first", 1, 1, 1, 1));
    write("c_broken.txt", "name: broken\n---\nk\n");
    // Reuses the name of a_first.txt. Files are taken in name order, so the earlier file keeps the
    // name and this one becomes the error.
    write("d_again.txt", PatternSheet("first", 1, 1, 1, 1));
    write("notes.md", "not a sheet");

    LogCapture log;
    SpriteSheetFolder loaded = LoadSpriteSheetFolder(folder, TestPalette());
    // Removed before the checks, because a failing ASSERT would leave the test early and the
    // folder behind.
    std::filesystem::remove_all(folder);

    ASSERT_EQ(loaded.sheets.size(), 2u);
    EXPECT_EQ(loaded.sheets[0].name, "first");
    EXPECT_EQ(loaded.sheets[1].name, "second");
    // c_broken.txt and d_again.txt, in file order. notes.md is in neither list: it is passed over
    // without an error.
    ASSERT_EQ(loaded.errors.size(), 2u);
    EXPECT_NE(loaded.errors[0].source.find("c_broken.txt"), std::string::npos);
    EXPECT_NE(loaded.errors[1].message.find("already used by"), std::string::npos);
    EXPECT_TRUE(log.Contains("sprite sheet skipped: " + loaded.errors[0].ToString(), LogLevel::Warning));

    // A folder that does not exist gives one error and no sheets.
    SpriteSheetFolder missing = LoadSpriteSheetFolder(folder / "nowhere", TestPalette());
    EXPECT_TRUE(missing.sheets.empty());
    EXPECT_EQ(missing.errors.size(), 1u);
}

TEST(Atlas, PacksEveryFrameApartWithItsOwnPixels) {
    std::vector<SpriteSheet> sheets;
    for (const std::string& text : {PatternSheet("wide", 9, 3, 4, 2), PatternSheet("tall", 4, 12, 3, 1),
                                    PatternSheet("dot", 1, 1, 5, 1)}) {
        sheets.push_back(ParseSpriteSheet(text, TestPalette(), "sheet").Value());
    }
    // Equal to the frame height of 12, so the fraction expected below is 12 / 12 = 1.
    sheets[1].pivotY = 12.0f;  // feet at the bottom edge

    Atlas atlas;
    for (const SpriteSheet& sheet : sheets)
        ASSERT_TRUE(atlas.AddSheet(sheet).Ok());
    RgbaImage panel(20, 2);
    for (int x = 0; x < 20; ++x)
        panel.Set(x, 0, kGreen), panel.Set(x, 1, kBlue);
    ASSERT_TRUE(atlas.AddImage("panel", panel, 0.0f, 1.0f).Ok());
    // The refused sheet must leave nothing behind: the frame count of "wide" is compared with 8
    // further down.
    EXPECT_FALSE(atlas.AddSheet(sheets[0]).Ok());  // names are unique
    ASSERT_TRUE(atlas.Pack().Ok());

    const RgbaImage& image = atlas.Image();
    EXPECT_LE(image.Width(), Atlas::kMaxSize);
    // Holds pointers into the atlas beside copies of the source pixels, so the atlas must not
    // change while the list is in use. It ends up with 8 + 3 + 5 + 1 = 17 entries.
    std::vector<std::pair<const AtlasFrame*, RgbaImage>> placed;
    for (const SpriteSheet& sheet : sheets) {
        ASSERT_EQ(atlas.FrameCount(sheet.name), sheet.FrameCount());
        for (int i = 0; i < sheet.FrameCount(); ++i)
            placed.emplace_back(atlas.Find(sheet.name, i), sheet.FrameImage(i));
    }
    placed.emplace_back(atlas.Find("panel"), panel);

    for (const auto& [frame, source] : placed) {
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->w, source.Width());
        ASSERT_EQ(frame->h, source.Height());
        // These four bounds also keep the reads of the surrounding ring, below, inside the image.
        ASSERT_GE(frame->x, Atlas::kPadding);
        ASSERT_GE(frame->y, Atlas::kPadding);
        ASSERT_LE(frame->x + frame->w + Atlas::kPadding, image.Width());
        ASSERT_LE(frame->y + frame->h + Atlas::kPadding, image.Height());
        // Runs one pixel past the frame on each side, so a 1x1 frame is checked as 3x3: its own
        // pixel and eight transparent ones.
        for (int y = -1; y <= frame->h; ++y) {
            for (int x = -1; x <= frame->w; ++x) {
                bool border = x < 0 || y < 0 || x == frame->w || y == frame->h;
                Rgba8 expected = border ? kTransparent : source.At(x, y);
                ASSERT_EQ(image.At(frame->x + x, frame->y + y), expected) << "at " << x << "," << y;
            }
        }
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const AtlasFrame& a = *placed[i].first;
            const AtlasFrame& b = *placed[j].first;
            // Two frames are apart if the padding fits between them in at least one direction.
            // With padding p, a 9-wide frame at x = p allows a neighbour on its right from x = 9 +
            // 2p.
            bool apart = a.x + a.w + Atlas::kPadding <= b.x || b.x + b.w + Atlas::kPadding <= a.x ||
                         a.y + a.h + Atlas::kPadding <= b.y || b.y + b.h + Atlas::kPadding <= a.y;
            EXPECT_TRUE(apart) << "frames " << i << " and " << j << " touch";
        }
    }

    // The default pivot is the middle: 2 of 4 pixels.
    EXPECT_EQ(atlas.Find("tall", 0)->pivotX, 0.5f);
    EXPECT_EQ(atlas.Find("tall", 0)->pivotY, 1.0f);
    EXPECT_EQ(atlas.Find("panel")->pivotX, 0.0f);
    EXPECT_EQ(atlas.Find("tall", 3), nullptr);
    EXPECT_EQ(atlas.Find("missing"), nullptr);
}

TEST(Atlas, ReportsFramesThatCannotFit) {
    Atlas atlas;
    // Adding succeeds, since whether a frame fits is decided only in Pack.
    ASSERT_TRUE(atlas.AddImage("banner", RgbaImage(Atlas::kMaxSize - 1, 1)).Ok());  // plus padding: too wide
    AssetResult<void> packed = atlas.Pack();
    ASSERT_FALSE(packed.Ok());
    EXPECT_NE(packed.Error().message.find("do not fit"), std::string::npos);
    // After a failed Pack no frame can be looked up, not even by a name that was accepted.
    EXPECT_EQ(atlas.Find("banner"), nullptr);
    EXPECT_FALSE(atlas.AddImage("nothing", RgbaImage()).Ok());
}

// Keeps every sheet added to the game honest: it must parse with the real palette and pack.
TEST(GameAssets, EverySheetParsesAndPacks) {
    AssetResult<Palette> palette = Palette::LoadFile(kAssets / "palette.txt");
    ASSERT_TRUE(palette.Ok()) << palette.Error().ToString();
    // Keeps the game's palette between 24 and 32 colours; adding one beyond that fails here.
    EXPECT_GE(palette.Value().Size(), 24);
    EXPECT_LE(palette.Value().Size(), 32);

    SpriteSheetFolder loaded = LoadSpriteSheetFolder(kAssets / "sprites", palette.Value());
    // Non-fatal, so one run lists every bad sheet.
    for (const AssetError& error : loaded.errors)
        ADD_FAILURE() << error.ToString();
    // Without this an empty folder would pass with nothing checked.
    ASSERT_FALSE(loaded.sheets.empty());

    Atlas atlas;
    for (const SpriteSheet& sheet : loaded.sheets)
        EXPECT_TRUE(atlas.AddSheet(sheet).Ok()) << sheet.name;
    AssetResult<void> packed = atlas.Pack();
    EXPECT_TRUE(packed.Ok()) << packed.Error().ToString();
}

}  // namespace
}  // namespace engine
