#pragma once
// The outcome of loading a piece of game content: a palette, a sprite sheet, an atlas.
// A typo in a content file is an everyday event, not a programmer error, so it comes back as a
// value the caller logs and skips; the game keeps running.
//
//     AssetResult<Palette> palette = Palette::LoadFile(path);
//     if (!palette.Ok()) {
//         Warn(palette.Error().ToString());   // "assets/palette.txt:7: ..."
//         return;
//     }
//     Use(palette.Value());
//
// AssetResult<void> carries only success or an error.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct AssetError {
    std::string source;  // the file path, or the asset's name when it has no file
    int line = 0;        // 1-based; 0 when the error concerns the source as a whole
    std::string message;

    std::string ToString() const {
        if (line > 0) return source + ":" + std::to_string(line) + ": " + message;
        return source + ": " + message;
    }
};

template <class T>
class [[nodiscard]] AssetResult {
public:
    AssetResult(T value) : state_(std::move(value)) {}
    AssetResult(AssetError error) : state_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(state_); }
    // Reading the value of a failed result is a programmer error (std::bad_variant_access).
    T& Value() { return std::get<T>(state_); }
    const T& Value() const { return std::get<T>(state_); }
    const AssetError& Error() const { return std::get<AssetError>(state_); }

private:
    std::variant<T, AssetError> state_;
};

template <>
class [[nodiscard]] AssetResult<void> {
public:
    AssetResult() = default;
    AssetResult(AssetError error) : error_(std::move(error)) {}

    bool Ok() const { return !error_.has_value(); }
    const AssetError& Error() const { return error_.value(); }

private:
    std::optional<AssetError> error_;
};

}  // namespace engine
