#pragma once
// Pixel-art sprite sheets, kept as text in assets/sprites/ (one sheet per *.txt file) and parsed
// into RGBA pixels with the game's palette (see Palette.h). The atlas (Atlas.h) packs them.
//
// Sheet file format:
//
//     # Comments ('#' to the end of the line) and blank lines are allowed above '---'.
//     name: gem_blue              # one word; how code finds the sheet (unique in the game)
//     frame: 10 10                # width and height of one frame, in pixels
//     anim: shine 0 4 8 loop      # optional, any number: name, first frame, frame count, fps,
//                                 #   and 'loop' (the default) or 'once'
//     pivot: 5 5                  # optional: the point the sprite is placed by, in pixels from
//                                 #   the frame's top-left corner (fractions allowed, must lie
//                                 #   inside the frame); default: the frame's centre
//     ---
//     ....kk......kk....          # pixel rows: one character per pixel, a palette key or '.'
//     ...kcuk....kwuk...          #   for transparent. Frames sit side by side, left to right.
//
// The header lines may come in any order; the '---' line ends them. Every pixel row has the same
// length, a whole number of frame widths; the number of rows is a whole number of frame heights.
// A sheet taller than one frame holds several rows of frames, numbered row-major from 0 (left to
// right, then top to bottom). Trailing spaces are ignored; comments are not allowed among the
// pixel rows ('#' is never a colour key, so a stray one is reported).
//
// Every mistake (ragged row, unknown colour key, bad or missing header, sizes that do not divide,
// an animation past the last frame) is reported as an AssetError with the file and line number:
//
//     AssetResult<SpriteSheet> sheet = LoadSpriteSheetFile(path, palette);
//     SpriteSheetFolder all = LoadSpriteSheetFolder(assetDir / "sprites", palette);  // logs and
//                                                                     // skips bad sheets

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Palette.h"
#include "engine/render/RgbaImage.h"
#include "engine/scene/AssetResult.h"

namespace engine {

struct SpriteAnimation {
    std::string name;
    int firstFrame = 0;
    int frameCount = 1;
    float fps = 1.0f;
    bool loop = true;  // false: plays once and holds the last frame
};

struct SpriteSheet {
    std::string name;
    int frameWidth = 0;
    int frameHeight = 0;
    int columns = 0;      // frames per row of the sheet
    int rows = 0;         // rows of frames
    float pivotX = 0.0f;  // pixels from the frame's top-left corner
    float pivotY = 0.0f;
    std::vector<SpriteAnimation> animations;
    RgbaImage image;  // the whole sheet, laid out as in the file

    int FrameCount() const { return columns * rows; }
    RgbaImage FrameImage(int frame) const;                                       // frame in [0, FrameCount())
    const SpriteAnimation* FindAnimation(std::string_view animationName) const;  // null if none
};

// `source` names the text in error messages (normally its file path).
AssetResult<SpriteSheet> ParseSpriteSheet(std::string_view text, const Palette& palette,
                                          std::string_view source);
AssetResult<SpriteSheet> LoadSpriteSheetFile(const std::filesystem::path& path, const Palette& palette);

struct SpriteSheetFolder {
    std::vector<SpriteSheet> sheets;  // the good ones, in file-name order
    std::vector<AssetError> errors;   // one per sheet skipped (already logged)
};

// Every *.txt file directly in `folder`, sorted by file name so that loading is deterministic.
// A sheet that fails to parse, or reuses the name of an earlier sheet, is skipped: its error is
// logged as a warning and kept in `errors`.
SpriteSheetFolder LoadSpriteSheetFolder(const std::filesystem::path& folder, const Palette& palette);

}  // namespace engine
