/*
 * Turns text content files into numbered lines, words and numbers. ReadAssetFile returns the whole
 * text or an error, SplitAssetLines cuts it into lines, and StripComment, Trim and SplitWords
 * narrow a line down to words for ParseInt or ParseFloat. The splitting steps return views into
 * the caller's text, so that text has to outlive their results.
 */
#include "engine/scene/AssetText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

#if !defined(__cpp_lib_to_chars)
// Standard libraries without floating-point from_chars: strtof over a copy, held to the same
// rules (no blanks, no '+', no hexadecimal, the whole text, in range).
std::optional<float> ParseFloatText(std::string_view text) {
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.find_first_of("xX") != std::string_view::npos)
        return std::nullopt;
    // strtof needs a terminating zero, which a view does not promise.
    const std::string copy(text);
    char* stop = nullptr;
    // strtof sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const float value = std::strtof(copy.c_str(), &stop);
    if (errno == ERANGE || stop != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}
#endif

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

AssetResult<std::string> ReadAssetFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return AssetError{path.string(), 0, "cannot open the file"};
    std::ostringstream text;
    // An empty file sets failbit on text, not on file, so it yields an empty string rather than an
    // error.
    text << file.rdbuf();
    if (file.bad()) return AssetError{path.string(), 0, "cannot read the file"};
    return text.str();
}

std::vector<AssetLine> SplitAssetLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<AssetLine> lines;
    int number = 1;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // This also drops the '\r' of a CRLF break, which binary reading keeps.
        while (!line.empty() && IsBlank(line.back()))
            line.remove_suffix(1);
        // Blank lines are kept so that numbers match the file: "a\n\nb\n" gives 1 "a", 2 "" and 3
        // "b", with no fourth line.
        lines.push_back({number++, line});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view StripComment(std::string_view text) {
    return text.substr(0, text.find('#'));
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    text = Trim(text);
    while (!text.empty()) {
        size_t end = 0;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        words.push_back(text.substr(0, end));
        // Trimming again puts a non-blank first, so each pass takes at least one character and the
        // loop ends.
        text = Trim(text.substr(end));
    }
    return words;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    std::optional<float> value = ParseNumber<float>(text);
#else
    std::optional<float> value = ParseFloatText(text);
#endif
    // The parsers above accept "inf" and "nan", which are turned away here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace engine
