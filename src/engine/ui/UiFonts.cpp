/*
 * Measures and draws UTF-8 text with SDL_ttf, giving white images whose alpha holds the glyph
 * coverage. Measuring and rendering both take their font from one process-wide store, filled on
 * demand by face and pixel size, then split the text into lines and size the block from them.
 * Rendering can also wrap to a width, and merges the lines into one image through Blit. The open
 * fonts are shared between calls, so a setting changed on one must be put back afterwards.
 */
#include "engine/ui/UiFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/Log.h"

namespace engine {

namespace {

const char* FileOf(FontFace face) {
    switch (face) {
        case FontFace::Sans:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        case FontFace::SansBold:
            return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        case FontFace::Japanese:
        case FontFace::JapaneseBold:
            // Both Japanese faces use one file; FontFor adds the bold as a style.
            return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    }
    return "";
}

// The open fonts by face and pixel size, closed when the process ends.
struct FontStore {
    bool ready = false;
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts;
    std::set<FontFace> failed;

    ~FontStore() {
        // Fonts must be closed before TTF_Quit shuts the library down.
        for (auto& [key, font] : fonts)
            TTF_CloseFont(font);
        if (ready) TTF_Quit();
    }
};

// Null when the file cannot be opened (logged once per face).
TTF_Font* FontFor(FontFace face, int pixelSize) {
    static FontStore store;
    if (!store.ready) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
            return nullptr;
        }
        store.ready = true;
    }
    auto key = std::pair{face, pixelSize};
    if (auto it = store.fonts.find(key); it != store.fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(FileOf(face), pixelSize);
    if (!font) {
        // The insert succeeds only the first time for a face, which keeps the log to one line
        // although opening is tried again on each call.
        if (store.failed.insert(face).second)
            Log::Warning(std::string("text: cannot open font ") + FileOf(face) + ": " + TTF_GetError());
        return nullptr;
    }
    // The style stays on the font object. The face is part of the store's key, so the regular
    // Japanese font of the same size is a separate object and stays unbolded.
    if (face == FontFace::JapaneseBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    store.fonts[key] = font;
    return font;
}

int WidthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The byte length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The high bits give the length: 0xE3 shifted right by 4 is 0xE, so that sequence has three
    // bytes.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte: step over it
}

// One paragraph broken into lines no wider than maxWidth: at spaces where it can, between
// characters where a word (or a run of Japanese text) is wider than a line on its own.
void Wrap(TTF_Font* font, const std::string& paragraph, int maxWidth, std::vector<std::string>& lines) {
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        std::size_t wordEnd = paragraph.find(' ', i);
        if (wordEnd == std::string::npos) wordEnd = paragraph.size();
        std::string word = paragraph.substr(i, wordEnd - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (WidthOf(font, candidate) <= maxWidth) {
            line = candidate;
        } else {
            // The word does not fit behind the current line, so that line is finished and the word
            // starts a new one, split only if it is too wide by itself.
            if (!line.empty()) lines.push_back(line);
            line.clear();
            for (std::size_t c = 0; c < word.size();) {
                std::size_t n =
                    std::min(SequenceLength(static_cast<unsigned char>(word[c])), word.size() - c);
                std::string glyph = word.substr(c, n);
                // A line takes at least one character even if that alone is wider than maxWidth,
                // so no empty line is pushed here.
                if (!line.empty() && WidthOf(font, line + glyph) > maxWidth) {
                    lines.push_back(line);
                    line.clear();
                }
                line += glyph;
                c += n;
            }
        }
        // Steps over the space. What is left of a split word stays in line, so the next word can
        // still join it.
        i = wordEnd + 1;
    }
    // Pushed even when empty, so a blank paragraph keeps its place as a blank line.
    lines.push_back(line);
}

std::vector<std::string> LinesOf(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        // Text ending in a newline yields a last empty line: "a\n" gives "a" and "".
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapWidth > 0) {
            Wrap(font, paragraph, wrapWidth, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Lays a rendered line's alpha over the image at (x, y), keeping the stronger coverage.
void Blit(SDL_Surface* line, RgbaImage& image, int x, int y) {
    // RGBA32 puts the bytes in memory as R, G, B, A on any platform, which is why alpha is read at
    // offset 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* bytes = static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch;
        for (int col = 0; col < rgba->w; ++col) {
            int tx = x + col, ty = y + row;
            if (tx < 0 || ty < 0 || tx >= image.Width() || ty >= image.Height()) continue;
            Uint8 alpha = bytes[col * 4 + 3];
            // Taking the larger alpha lets overlapping lines meet without one wiping out the
            // other.
            if (alpha > image.At(tx, ty).a) image.Set(tx, ty, Rgba8{255, 255, 255, alpha});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

// The first character from U+2E80 up decides the face for the whole string. U+3042 (E3 81 82)
// picks a Japanese face, while an en dash (E2 80 93) does not, as its second byte is below 0xBA.
FontFace PickFontFace(const std::string& utf8, bool bold) {
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t n = SequenceLength(lead);
        // U+2E80 and above take three or four bytes; the lowest such sequence is E2 BA 80.
        if (n == 4 || (n == 3 && i + 2 < utf8.size() &&
                       (lead > 0xE2 || static_cast<unsigned char>(utf8[i + 1]) >= 0xBA)))
            return bold ? FontFace::JapaneseBold : FontFace::Japanese;
        i += n;
    }
    return bold ? FontFace::SansBold : FontFace::Sans;
}

void UiFonts::Measure(FontFace face, int pixelSize, const std::string& utf8, int& width, int& height) {
    width = height = 0;
    TTF_Font* font = pixelSize > 0 ? FontFor(face, pixelSize) : nullptr;
    if (!font || utf8.empty()) return;
    std::vector<std::string> lines = LinesOf(font, utf8, 0);
    for (const std::string& line : lines)
        width = std::max(width, WidthOf(font, line));
    // Only the steps between lines use the line skip; the last line counts its full height. Three
    // lines with skip 20 and height 24 make 64.
    height = TTF_FontLineSkip(font) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
}

RgbaImage UiFonts::Render(FontFace face, int pixelSize, int outlinePx, const std::string& utf8, int wrapWidth,
                          TextLineAlign align) {
    TTF_Font* font = pixelSize > 0 ? FontFor(face, pixelSize) : nullptr;
    if (!font || utf8.empty()) return {};
    // The lines are laid out without the outline, so the rim lines up with the glyphs.
    std::vector<std::string> lines = LinesOf(font, utf8, wrapWidth);
    std::vector<int> widths;
    int width = 0;
    for (const std::string& line : lines) {
        widths.push_back(WidthOf(font, line));
        width = std::max(width, widths.back());
    }
    int skip = TTF_FontLineSkip(font);
    int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    if (width <= 0 || height <= 0) return {};
    // The rim needs room on both sides: a width of 100 with outline 3 gives 106.
    RgbaImage image(width + 2 * outlinePx, height + 2 * outlinePx);

    // Set only after measuring, because SDL_ttf includes the outline in the sizes it reports.
    TTF_SetFontOutline(font, outlinePx);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but still takes its height, since y comes from the line
        // index.
        if (lines[i].empty()) continue;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (!surface) continue;
        int free = width - widths[i];
        // With 40 pixels to spare, a line starts at 0, 20 or 40 for left, centre or right.
        int x = align == TextLineAlign::Left ? 0 : align == TextLineAlign::Center ? free / 2 : free;
        Blit(surface, image, x, static_cast<int>(i) * skip);
        SDL_FreeSurface(surface);
    }
    // The store hands this same font to later calls, whose measurements would otherwise include
    // the rim.
    TTF_SetFontOutline(font, 0);
    return image;
}

}  // namespace engine
