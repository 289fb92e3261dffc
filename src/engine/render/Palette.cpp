/*
 * Reads a palette from text into a table indexed by the key's character code. Parse works line by
 * line and stops at the first error, so a caller gets a complete palette or an error with its line
 * number. LoadFile only adds the file reading and passes the path on as the source named in
 * errors.
 */
#include "engine/render/Palette.h"

#include <string>
#include <vector>

#include "engine/scene/AssetText.h"

namespace engine {

namespace {

// Accepts '!' to '~' except the two reserved characters, so each accepted key is below kKeyRange
// and can index the table directly.
bool IsValidKey(char key) {
    return key > ' ' && key <= '~' && key != Palette::kTransparentKey && key != '#';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Rgba8> ParseHexColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "1a1423" becomes 26, 20, 35, 255.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]);
        int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgba8{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

AssetResult<Palette> Palette::Parse(std::string_view text, std::string_view source) {
    Palette palette;
    auto fail = [&](int line, std::string message) { return AssetError{std::string(source), line, message}; };

    for (const AssetLine& line : SplitAssetLines(text)) {
        std::vector<std::string_view> words = SplitWords(StripComment(line.text));
        if (words.empty()) continue;
        if (words.size() != 2 || words[0].size() != 1)
            return fail(line.number, "expected a one-character key and a hex colour, e.g. 'k 1a1423'");
        char key = words[0][0];
        if (!IsValidKey(key))
            return fail(line.number,
                        "'" + std::string(words[0]) + "' cannot be a colour key ('.' is transparent)");
        std::optional<Rgba8> colour = ParseHexColour(words[1]);
        if (!colour)
            return fail(line.number, "'" + std::string(words[1]) + "' is not an RRGGBB or RRGGBBAA colour");
        // A reference into the table, so one lookup serves both the duplicate test and the store.
        std::optional<Rgba8>& slot = palette.colours_[static_cast<unsigned char>(key)];
        if (slot) return fail(line.number, "colour key '" + std::string(1, key) + "' is defined twice");
        slot = colour;
        ++palette.size_;
    }
    if (palette.size_ == 0) return fail(0, "the palette defines no colours");
    return palette;
}

AssetResult<Palette> Palette::LoadFile(const std::filesystem::path& path) {
    AssetResult<std::string> text = ReadAssetFile(path);
    if (!text.Ok()) return text.Error();
    return Parse(text.Value(), path.string());
}

std::optional<Rgba8> Palette::Find(char key) const {
    // Answered before the table, which never holds '.' because Parse refuses it as a key.
    if (key == kTransparentKey) return Rgba8{};
    // Where char is signed, a non-ASCII character is negative; the cast makes it 128 or more, and
    // the range test then rejects it.
    auto index = static_cast<unsigned char>(key);
    if (index >= kKeyRange) return std::nullopt;
    return colours_[index];
}

}  // namespace engine
