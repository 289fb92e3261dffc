/*
 * Reads sprite sheets from text: header lines, a '---' line, then pixel rows in which each
 * character is a palette key. SheetParser fills one sheet step by step and stops at the first
 * error, which carries the source and line number. The steps depend on each other: the pixel rows
 * are cut by the header's frame size, and the animations can be checked only once the rows give
 * the number of frames. The folder loader runs the parser on each text file, keeps the good sheets
 * and collects the errors of the others.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/scene/AssetText.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {

// A character as a reader would want to see it in a message.
std::string Describe(char c) {
    // Spaces, control characters and bytes beyond '~' would be hard to make out between quotes, so
    // they are shown as hex: a tab becomes byte 0x09.
    if (c > ' ' && c <= '~') return "'" + std::string(1, c) + "'";
    char code[16];
    // Without the cast, a negative char would widen to something like 0xffffffe9 rather than 0xe9.
    std::snprintf(code, sizeof code, "byte 0x%02x", static_cast<unsigned char>(c));
    return code;
}

std::string Quote(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Parses a single text: Parse moves the finished sheet out, and the line fields are never reset,
// so each text needs a new parser. The palette and the source name are not copied and must outlive
// it.
class SheetParser {
public:
    SheetParser(const Palette& palette, std::string_view source) : palette_(palette), source_(source) {}

    AssetResult<SpriteSheet> Parse(std::string_view text) {
        const std::vector<AssetLine> lines = SplitAssetLines(text);
        // The whole line must equal '---'; the first such line ends the header.
        auto separator = std::find_if(lines.begin(), lines.end(),
                                      [](const AssetLine& line) { return line.text == "---"; });
        if (separator == lines.end()) return Fail(0, "no '---' line before the pixel rows");

        for (auto line = lines.begin(); line != separator; ++line)
            if (std::optional<AssetError> error = ParseHeaderLine(*line)) return *error;
        if (std::optional<AssetError> error = CheckHeader(separator->number)) return *error;

        std::vector<AssetLine> rows(separator + 1, lines.end());
        // Empty lines at the end of the file are not pixel rows. One between two rows stays in and
        // fails the width check.
        while (!rows.empty() && rows.back().text.empty())
            rows.pop_back();
        if (std::optional<AssetError> error = ParsePixels(rows, separator->number)) return *error;
        if (std::optional<AssetError> error = CheckAnimations()) return *error;
        // A member is not moved from by a plain return, so without std::move the whole image would
        // be copied.
        return std::move(sheet_);
    }

private:
    AssetError Fail(int line, std::string message) const {
        return {std::string(source_), line, std::move(message)};
    }

    std::optional<AssetError> ParseHeaderLine(const AssetLine& line) {
        // Comments are stripped in the header only; below the separator every character counts as
        // a pixel.
        std::string_view content = Trim(StripComment(line.text));
        if (content.empty()) return std::nullopt;
        // The first colon splits the line, so any later one belongs to the value.
        size_t colon = content.find(':');
        if (colon == std::string_view::npos)
            return Fail(line.number, "expected 'key: value' above '---', got " + Quote(content));
        std::string_view key = Trim(content.substr(0, colon));
        std::vector<std::string_view> words = SplitWords(content.substr(colon + 1));
        if (key == "name") return ParseName(words, line.number);
        if (key == "frame") return ParseFrame(words, line.number);
        if (key == "anim") return ParseAnimation(words, line.number);
        if (key == "pivot") return ParsePivot(words, line.number);
        return Fail(line.number, "unknown header " + Quote(key) + " (expected name, frame, anim or pivot)");
    }

    std::optional<AssetError> ParseName(const std::vector<std::string_view>& words, int line) {
        // The line number doubles as the "already seen" flag and lets the message point to the
        // first line. ParseFrame and ParsePivot do the same.
        if (nameLine_ > 0)
            return Fail(line, "second 'name:' line (first on line " + std::to_string(nameLine_) + ")");
        if (words.size() != 1) return Fail(line, "the sheet name must be one word, e.g. 'name: hero_walk'");
        sheet_.name = words[0];
        nameLine_ = line;
        return std::nullopt;
    }

    std::optional<AssetError> ParseFrame(const std::vector<std::string_view>& words, int line) {
        if (frameLine_ > 0)
            return Fail(line, "second 'frame:' line (first on line " + std::to_string(frameLine_) + ")");
        // A wrong number of words leaves both values empty, so one message covers missing, extra
        // and unreadable numbers.
        std::optional<int> width = words.size() == 2 ? ParseInt(words[0]) : std::nullopt;
        std::optional<int> height = words.size() == 2 ? ParseInt(words[1]) : std::nullopt;
        if (!width || !height || *width <= 0 || *height <= 0)
            return Fail(line, "'frame:' needs a positive width and height in pixels, e.g. 'frame: 16 16'");
        sheet_.frameWidth = *width;
        sheet_.frameHeight = *height;
        frameLine_ = line;
        return std::nullopt;
    }

    std::optional<AssetError> ParseAnimation(const std::vector<std::string_view>& words, int line) {
        constexpr const char* kUsage =
            "'anim:' needs a name, first frame, frame count, fps and optionally "
            "'loop' or 'once', e.g. 'anim: walk 0 4 8 loop'";
        if (words.size() != 4 && words.size() != 5) return Fail(line, kUsage);
        std::optional<int> first = ParseInt(words[1]);
        std::optional<int> count = ParseInt(words[2]);
        std::optional<float> fps = ParseFloat(words[3]);
        // An animation that names no mode loops.
        std::string_view mode = words.size() == 5 ? words[4] : "loop";
        // Only the numbers themselves are checked here. Whether the range fits the sheet has to
        // wait for CheckAnimations, since the pixel rows are not read yet.
        if (!first || !count || !fps || *first < 0 || *count < 1 || *fps <= 0.0f ||
            (mode != "loop" && mode != "once"))
            return Fail(line, kUsage);
        if (sheet_.FindAnimation(words[0]))
            return Fail(line, "animation " + Quote(words[0]) + " is defined twice");
        // 'walk 0 4 8 loop' stores frames 0 to 3 at 8 frames a second, looping.
        sheet_.animations.push_back({std::string(words[0]), *first, *count, *fps, mode == "loop"});
        // Kept so that CheckAnimations can still name this line after the rows are read.
        animationLines_.push_back(line);
        return std::nullopt;
    }

    std::optional<AssetError> ParsePivot(const std::vector<std::string_view>& words, int line) {
        if (pivotLine_ > 0)
            return Fail(line, "second 'pivot:' line (first on line " + std::to_string(pivotLine_) + ")");
        std::optional<float> x = words.size() == 2 ? ParseFloat(words[0]) : std::nullopt;
        std::optional<float> y = words.size() == 2 ? ParseFloat(words[1]) : std::nullopt;
        // The range is not checked here, because the 'frame:' line may come after this one;
        // CheckHeader does it once both are known.
        if (!x || !y) return Fail(line, "'pivot:' needs an x and a y in pixels, e.g. 'pivot: 8 15'");
        sheet_.pivotX = *x;
        sheet_.pivotY = *y;
        pivotLine_ = line;
        return std::nullopt;
    }

    std::optional<AssetError> CheckHeader(int separatorLine) {
        // A missing header has no line of its own, so the error points to the separator it had to
        // precede.
        if (nameLine_ == 0) return Fail(separatorLine, "no 'name:' line above '---'");
        if (frameLine_ == 0) return Fail(separatorLine, "no 'frame:' line above '---'");
        const float width = static_cast<float>(sheet_.frameWidth);
        const float height = static_cast<float>(sheet_.frameHeight);
        // Without a 'pivot:' line the pivot is the frame's centre: 8, 7.5 for a 16 by 15 frame. A
        // given pivot may lie on the edge, so y = 16 is accepted in a frame 16 pixels high.
        if (pivotLine_ == 0) {
            sheet_.pivotX = width / 2.0f;
            sheet_.pivotY = height / 2.0f;
        } else if (sheet_.pivotX < 0.0f || sheet_.pivotX > width || sheet_.pivotY < 0.0f ||
                   sheet_.pivotY > height) {
            return Fail(pivotLine_, "the pivot lies outside the " + std::to_string(sheet_.frameWidth) + "x" +
                                        std::to_string(sheet_.frameHeight) + " frame");
        }
        return std::nullopt;
    }

    std::optional<AssetError> ParsePixels(const std::vector<AssetLine>& rows, int separatorLine) {
        if (rows.empty()) return Fail(separatorLine, "no pixel rows after '---'");
        const AssetLine& first = rows.front();
        // At least 1 once the loop below has passed: the last row is not empty after Parse trimmed
        // the end, and all rows must be equally wide.
        const int width = static_cast<int>(first.text.size());
        const int height = static_cast<int>(rows.size());
        for (const AssetLine& row : rows) {
            if (static_cast<int>(row.text.size()) != width)
                return Fail(row.number, "row is " + std::to_string(row.text.size()) +
                                            " pixels wide, but the first row (line " +
                                            std::to_string(first.number) + ") is " + std::to_string(width));
        }
        // The frame size cannot be zero here, as ParseFrame accepts positive sizes only and
        // CheckHeader refuses a sheet without one.
        if (width % sheet_.frameWidth != 0)
            return Fail(first.number, "rows are " + std::to_string(width) +
                                          " pixels wide, not a whole number of " +
                                          std::to_string(sheet_.frameWidth) + "-pixel frames");
        // Reported at the last row, where rows are missing or left over.
        if (height % sheet_.frameHeight != 0)
            return Fail(rows.back().number, std::to_string(height) +
                                                " pixel rows are not a whole number of " +
                                                std::to_string(sheet_.frameHeight) + "-pixel frames");

        // Rows 64 wide and 32 high with 16 by 16 frames give 4 columns and 2 rows.
        sheet_.columns = width / sheet_.frameWidth;
        sheet_.rows = height / sheet_.frameHeight;
        sheet_.image = RgbaImage(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // In range for every x, because all rows were found to be as wide as the first.
                char key = rows[y].text[x];
                std::optional<Rgba8> colour = palette_.Find(key);
                if (!colour)
                    return Fail(rows[y].number, "unknown colour key " + Describe(key) + " at column " +
                                                    std::to_string(x + 1));
                sheet_.image.Set(x, y, *colour);
            }
        }
        return std::nullopt;
    }

    std::optional<AssetError> CheckAnimations() const {
        for (size_t i = 0; i < sheet_.animations.size(); ++i) {
            const SpriteAnimation& animation = sheet_.animations[i];
            // Written as a subtraction because firstFrame + frameCount could overflow an int for
            // huge values in the file. The first test runs before it and keeps the difference at 1
            // or more. In a sheet of 8 frames, first 6 with count 2 passes and count 3 fails.
            if (animation.firstFrame >= sheet_.FrameCount() ||
                animation.frameCount > sheet_.FrameCount() - animation.firstFrame)
                return Fail(animationLines_[i], "animation " + Quote(animation.name) +
                                                    " runs past the last frame (the sheet has " +
                                                    std::to_string(sheet_.FrameCount()) + " frames)");
        }
        return std::nullopt;
    }

    const Palette& palette_;
    std::string_view source_;
    SpriteSheet sheet_;
    int nameLine_ = 0;  // 0: not seen yet
    int frameLine_ = 0;
    int pivotLine_ = 0;
    std::vector<int> animationLines_;  // parallel to sheet_.animations
};

void Skip(SpriteSheetFolder& folder, AssetError error) {
    // Logged first, since the next line moves the error away.
    Log::Warning("sprite sheet skipped: " + error.ToString());
    folder.errors.push_back(std::move(error));
}

}  // namespace

RgbaImage SpriteSheet::FrameImage(int frame) const {
    // Frames count from left to right, then down: with 4 columns, frame 6 is column 2 of row 1.
    // Columns must not be 0, which holds for a parsed sheet.
    return image.Crop((frame % columns) * frameWidth, (frame / columns) * frameHeight, frameWidth,
                      frameHeight);
}

const SpriteAnimation* SpriteSheet::FindAnimation(std::string_view animationName) const {
    auto found = std::find_if(animations.begin(), animations.end(), [&](const SpriteAnimation& animation) {
        return animation.name == animationName;
    });
    // Points into the animations vector, so adding an animation may leave the pointer dangling.
    return found == animations.end() ? nullptr : &*found;
}

AssetResult<SpriteSheet> ParseSpriteSheet(std::string_view text, const Palette& palette,
                                          std::string_view source) {
    return SheetParser(palette, source).Parse(text);
}

AssetResult<SpriteSheet> LoadSpriteSheetFile(const std::filesystem::path& path, const Palette& palette) {
    AssetResult<std::string> text = ReadAssetFile(path);
    if (!text.Ok()) return text.Error();
    // The temporary path string lives until the call returns, which is enough because Fail copies
    // the source into each error.
    return ParseSpriteSheet(text.Value(), palette, path.string());
}

SpriteSheetFolder LoadSpriteSheetFolder(const std::filesystem::path& folder, const Palette& palette) {
    SpriteSheetFolder result;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // Opening the folder and stepping through it report failure in error instead of throwing, and
    // either failure ends the loop.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file() && entry->path().extension() == ".txt") files.push_back(entry->path());
    }
    // A failure halfway gives no sheets at all, even if some files were already found.
    if (error) {
        Skip(result, {folder.string(), 0, "cannot read the folder: " + error.message()});
        return result;
    }
    // Directory iteration has no set order. Sorting by name fixes the order of the sheets, and
    // which of two sheets with the same name is kept.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });

    std::vector<std::string> sheetFiles;  // parallel to result.sheets
    for (const std::filesystem::path& file : files) {
        AssetResult<SpriteSheet> sheet = LoadSpriteSheetFile(file, palette);
        if (!sheet.Ok()) {
            Skip(result, sheet.Error());
            continue;
        }
        // The earlier file wins: if a.txt and b.txt both hold a sheet named hero, the one from
        // a.txt stays and b.txt becomes an error that names a.txt.
        auto same = std::find_if(result.sheets.begin(), result.sheets.end(),
                                 [&](const SpriteSheet& other) { return other.name == sheet.Value().name; });
        if (same != result.sheets.end()) {
            Skip(result, {file.string(), 0,
                          "sheet name " + Quote(sheet.Value().name) + " is already used by " +
                              sheetFiles[same - result.sheets.begin()]});
            continue;
        }
        sheetFiles.push_back(file.string());
        result.sheets.push_back(std::move(sheet.Value()));
    }
    return result;
}

}  // namespace engine
