#pragma once
// The game's one colour palette: every sprite sheet names its colours by a one-character key from
// here, so that all the art belongs to the same world. Kept in assets/palette.txt.
//
// File format, one colour per line:
//
//     # comment (anywhere; '#' starts a comment to the end of the line)
//     k 1a1423        # key, then the colour as RRGGBB hex
//     z 1a142366      # or RRGGBBAA for a see-through colour
//
// A key is one printable ASCII character other than '.', which always means "transparent", and
// '#'. Each key appears once.
//
//     AssetResult<Palette> palette = Palette::LoadFile(assetDir / "palette.txt");
//     std::optional<Rgba8> outline = palette.Value().Find('k');

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/RgbaImage.h"
#include "engine/scene/AssetResult.h"

namespace engine {

class Palette {
public:
    static constexpr char kTransparentKey = '.';

    static AssetResult<Palette> Parse(std::string_view text, std::string_view source);
    static AssetResult<Palette> LoadFile(const std::filesystem::path& path);

    // The colour of `key`: transparent black for '.', nothing for a key the palette lacks.
    std::optional<Rgba8> Find(char key) const;
    int Size() const { return size_; }  // colours defined, not counting '.'

private:
    Palette() = default;

    static constexpr int kKeyRange = 128;  // keys are ASCII
    std::array<std::optional<Rgba8>, kKeyRange> colours_{};
    int size_ = 0;
};

}  // namespace engine
