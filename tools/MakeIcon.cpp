// Makes the desktop icon from the game's own pixel art: the battle priest's title portrait on the
// night-indigo of the windows, framed by the outline colour, scaled up by whole pixels.
//
//   make_icon ASSET_DIR SIZE OUT.png              (SIZE a multiple of 64: 64, 128, 256)
//   make_icon ASSET_DIR SIZE OUT.png --maskable   (for a phone's home screen)
//
// A maskable icon fills its whole square with the night-indigo, without the frame, and keeps the
// portrait inside the middle 70 %, so that the round, square or drop shape a phone cuts out of it
// shows all of it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Palette.h"
#include "engine/render/SpriteSheet.h"

namespace {

constexpr int kArtSize = 64;  // the portrait's frame

// --- a minimal PNG writer: RGBA, 8 bits, the image data in stored (uncompressed) deflate blocks ---

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // The inversions here and on return cancel out between calls, so passing an earlier result as
    // crc continues the same checksum over further bytes. The default 0 starts the register at all
    // ones.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Subtracting the low bit from 0 gives a mask of all ones when the bit is 1 and of zeros
        // when it is 0, so the polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the body alone, while the checksum covers the type and the body, so the two
// are joined in one buffer first. Readers reject a chunk whose checksum leaves out the type.
void PutChunk(std::vector<std::uint8_t>& png, const char type[4], const std::vector<std::uint8_t>& body) {
    PutBigEndian(png, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    PutBigEndian(png, Crc32(typed.data(), typed.size()));
}

// A zlib stream of stored blocks (each at most 65535 bytes) with its Adler-32 check.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so empty input still yields one empty block marked as last,
    // which the stream needs in order to end.
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Stored blocks keep their length low byte first, unlike the big-endian numbers elsewhere
        // in the PNG, followed by its complement as a check. A length of 129 is written as 81 00
        // 7E FF in hex.
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(at),
                   raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    // The check runs over the raw bytes, not over the block headers. Reducing at each step keeps
    // both sums below 65521, so neither overflows and b fits in the upper 16 bits.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

bool WritePng(const engine::RgbaImage& image, const std::string& path) {
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.Width()));
    PutBigEndian(header, static_cast<std::uint32_t>(image.Height()));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.Height(); ++y) {
        raw.push_back(0);  // no filter on this row
        const std::uint8_t* row = image.Data() + static_cast<std::ptrdiff_t>(y) * image.Pitch();
        // The whole pitch is copied, so a row must hold exactly four bytes a pixel with no
        // padding, or the scanlines would not match the width in the header.
        raw.insert(raw.end(), row, row + image.Pitch());
    }
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The header has to be the first chunk and the empty IEND the last.
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

// --- the icon ---

engine::Rgba8 Over(engine::Rgba8 top, engine::Rgba8 bottom) {
    // The sum is at most 255 * 255 and is worked out in int, and the division rounds down: 200
    // over 100 at alpha 128 gives (25600 + 12700) / 255 = 150.
    auto mix = [&](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>((t * top.a + b * (255 - top.a)) / 255);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
}

engine::RgbaImage Icon(const engine::RgbaImage& portrait, const engine::Palette& palette, int scale) {
    const engine::Rgba8 fill = palette.Find('j').value_or(engine::Rgba8{0, 0, 0, 255});
    const engine::Rgba8 frame = palette.Find('k').value_or(engine::Rgba8{0, 0, 0, 255});
    engine::RgbaImage icon(kArtSize * scale, kArtSize * scale);
    for (int y = 0; y < kArtSize; ++y) {
        for (int x = 0; x < kArtSize; ++x) {
            // The 2 by 2 pixels at each corner of the art keep the default colour and skip Over,
            // which would force their alpha to 255. The corner test has to win over the edge test,
            // since each corner pixel is also an edge pixel.
            const bool corner = (x < 2 || x >= kArtSize - 2) && (y < 2 || y >= kArtSize - 2);
            const bool edge = x < 2 || y < 2 || x >= kArtSize - 2 || y >= kArtSize - 2;
            const engine::Rgba8 back = corner ? engine::Rgba8{} : edge ? frame : fill;
            const engine::Rgba8 pixel = corner ? back : Over(portrait.At(x, y), back);
            // Each art pixel becomes a block of scale by scale: at scale 2, pixel (5, 3) fills
            // columns 10 to 11 and rows 6 to 7.
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx)
                    icon.Set(x * scale + dx, y * scale + dy, pixel);
            }
        }
    }
    return icon;
}

// The portrait at a whole scale, centred on a square of `size` filled with the night-indigo.
engine::RgbaImage Maskable(const engine::RgbaImage& portrait, const engine::Palette& palette, int size) {
    const engine::Rgba8 fill = palette.Find('j').value_or(engine::Rgba8{0, 0, 0, 255});
    const int scale = std::max(1, size * 7 / 10 / kArtSize);
    const int offset = (size - kArtSize * scale) / 2;
    engine::RgbaImage icon(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int px = (x - offset) / scale, py = (y - offset) / scale;
            const bool inside = x >= offset && y >= offset && px < kArtSize && py < kArtSize;
            icon.Set(x, y, inside ? Over(portrait.At(px, py), fill) : fill);
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    const bool maskable = argc == 5 && std::string(argv[4]) == "--maskable";
    if ((argc != 4 && !maskable) || std::atoi(argv[2]) < kArtSize || std::atoi(argv[2]) % kArtSize != 0) {
        std::fprintf(stderr, "usage: make_icon ASSET_DIR SIZE OUT.png [--maskable] (SIZE a multiple of %d)\n",
                     kArtSize);
        return 2;
    }
    const std::string assets = argv[1];
    engine::AssetResult<engine::Palette> palette = engine::Palette::LoadFile(assets + "/palette.txt");
    if (!palette.Ok()) {
        std::fprintf(stderr, "%s\n", palette.Error().ToString().c_str());
        return 1;
    }
    engine::AssetResult<engine::SpriteSheet> sheet =
        engine::LoadSpriteSheetFile(assets + "/sprites/title_hero.txt", palette.Value());
    if (!sheet.Ok()) {
        std::fprintf(stderr, "%s\n", sheet.Error().ToString().c_str());
        return 1;
    }
    if (sheet.Value().frameWidth != kArtSize || sheet.Value().frameHeight != kArtSize) {
        std::fprintf(stderr, "the title portrait is no longer %dx%d\n", kArtSize, kArtSize);
        return 1;
    }
    const int size = std::atoi(argv[2]);
    const engine::RgbaImage portrait = sheet.Value().FrameImage(0);
    const engine::RgbaImage icon = maskable ? Maskable(portrait, palette.Value(), size)
                                            : Icon(portrait, palette.Value(), size / kArtSize);
    if (!WritePng(icon, argv[3])) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
