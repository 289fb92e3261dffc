#pragma once
// Small helpers shared by the parsers of our text content files (palette, sprite sheets):
// reading a file whole, splitting it into numbered lines, words and numbers.
//
//     AssetResult<std::string> text = ReadAssetFile(path);
//     for (const AssetLine& line : SplitAssetLines(text.Value())) {
//         std::string_view content = Trim(StripComment(line.text));
//         ...
//     }

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AssetResult.h"

namespace engine {

struct AssetLine {
    int number = 0;         // 1-based line number, for error messages
    std::string_view text;  // without the line break and without trailing spaces or tabs
};

AssetResult<std::string> ReadAssetFile(const std::filesystem::path& path);

// Lines of `text` (which must outlive the result). Accepts LF and CRLF and skips a UTF-8 BOM.
std::vector<AssetLine> SplitAssetLines(std::string_view text);

std::string_view StripComment(std::string_view text);  // cuts at the first '#'
std::string_view Trim(std::string_view text);
std::vector<std::string_view> SplitWords(std::string_view text);

// The whole of `text` as a number, or nothing (no partial reads like "12px").
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);  // finite values only

}  // namespace engine
