/*
 * Draws upright quads and rectangles straight into a surface's pixels, with integer arithmetic
 * meant to match SDL's software renderer. DrawQuad and FillRect return false, before touching a
 * pixel, for shapes they leave to the caller. A quad is clipped first, then MapColumns works out
 * which source column each destination column shows, and every row walks the texture's runs, using
 * Showing to find where each lands. Texture pixels, tints and target share one byte order, so
 * channels are combined without conversion; SetTarget therefore refuses a surface of another
 * order.
 */
#include "engine/render/SoftwareCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};
// Corners farther out than this are left to SDL, which copes with any float.
constexpr float kFarthestCorner = 1 << 20;

// Rounds down: 128 * 128 / 255 gives 64. Multiplying by 255 changes nothing.
std::uint8_t Times(int a, int b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

Rgba8 Modulate(Rgba8 s, Rgba8 tint) {
    return {Times(s.r, tint.r), Times(s.g, tint.g), Times(s.b, tint.b), Times(s.a, tint.a)};
}

void Blend(Rgba8& d, Rgba8 s, BlendMode mode) {
    int r = s.r, g = s.g, b = s.b;
    if (s.a < 255) r = Times(r, s.a), g = Times(g, s.a), b = Times(b, s.a);
    if (mode == BlendMode::Additive) {
        d = {static_cast<std::uint8_t>(std::min(255, d.r + r)),
             static_cast<std::uint8_t>(std::min(255, d.g + g)),
             static_cast<std::uint8_t>(std::min(255, d.b + b)), d.a};
        return;
    }
    const int keep = 255 - s.a;
    d = {static_cast<std::uint8_t>(r + Times(keep, d.r)), static_cast<std::uint8_t>(g + Times(keep, d.g)),
         static_cast<std::uint8_t>(b + Times(keep, d.b)), static_cast<std::uint8_t>(s.a + Times(keep, d.a))};
}

// The range test also turns away NaN and infinity, so the later casts to int are defined.
bool WholePixel(float v) {
    return std::abs(v) < kFarthestCorner && v == std::floor(v);
}

// The source offset shown at destination offset i when `length` destination pixels show
// `sourceLength` source pixels: the nearest to the pixel's centre, stepped in 16.16 fixed point as
// SDL's scaling blits step, so that both pick the same pixel. A mirrored rectangle is the
// upright one turned over.
int Nearest(int i, int sourceLength, int length, bool mirror) {
    // The length must not be 0. Two source pixels over four give a step of 32768 and offsets 0, 0,
    // 1, 1. The step rounds down, so the result stays below sourceLength.
    const std::int64_t step = (static_cast<std::int64_t>(sourceLength) << 16) / length;
    const std::int64_t j = mirror ? length - 1 - i : i;
    return static_cast<int>((step / 2 + j * step) >> 16);
}

}  // namespace

// Maps a colour with three distinct channels and looks at where they land in memory, which settles
// the order whatever the machine's endianness.
std::optional<ByteOrder> SoftwareCanvas::OrderOf(const SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4) return std::nullopt;
    const Uint32 pixel = SDL_MapRGBA(surface->format, 1, 2, 3, 255);
    std::uint8_t bytes[4];
    std::memcpy(bytes, &pixel, sizeof bytes);
    if (bytes[0] == 1 && bytes[1] == 2 && bytes[2] == 3) return ByteOrder::Rgba;
    if (bytes[0] == 3 && bytes[1] == 2 && bytes[2] == 1) return ByteOrder::Bgra;
    return std::nullopt;
}

SoftwareCanvas::SoftwareCanvas(SDL_Surface* target)
    : target_(target), order_(OrderOf(target).value_or(ByteOrder::Rgba)), clip_{0, 0, target->w, target->h} {}

bool SoftwareCanvas::SetTarget(SDL_Surface* target) {
    // A null surface has no order and is refused as well. After a refusal the old target and clip
    // remain.
    if (OrderOf(target) != order_) return false;
    target_ = target;
    clip_ = {0, 0, target->w, target->h};
    return true;
}

// The right edge is clamped from the left one, so the width cannot go negative. On a target 100
// wide, x = -10 with width 50 becomes 0 to 40.
void SoftwareCanvas::SetClip(RectI clip) {
    const int left = std::clamp(clip.x, 0, target_->w), top = std::clamp(clip.y, 0, target_->h);
    const int right = std::clamp(clip.x + clip.w, left, target_->w);
    const int bottom = std::clamp(clip.y + clip.h, top, target_->h);
    clip_ = {left, top, right - left, bottom - top};
}

Rgba8* SoftwareCanvas::Row(int y) const {
    // The pitch is in bytes and may exceed the width times 4, so the step is taken before the cast
    // to pixels.
    return reinterpret_cast<Rgba8*>(static_cast<std::uint8_t*>(target_->pixels) +
                                    static_cast<std::ptrdiff_t>(y) * target_->pitch);
}

// With nothing in common the end can lie before the beginning: 120 to 130 against a clip of 0 to
// 100 gives 120 to 100.
SoftwareCanvas::Span SoftwareCanvas::ClipX(int begin, int end) const {
    return {std::max(begin, clip_.x), std::min(end, clip_.x + clip_.w)};
}

SoftwareCanvas::Span SoftwareCanvas::ClipY(int begin, int end) const {
    return {std::max(begin, clip_.y), std::min(end, clip_.y + clip_.h)};
}

void SoftwareCanvas::MapColumns(Span span, RectI source, int destinationX, int destinationW, bool mirror) {
    columns_.resize(static_cast<std::size_t>(span.end - span.begin));
    edges_.resize(static_cast<std::size_t>(source.w) + 1);
    // Columns rise from left to right, or fall where mirrored. Upright, edges_[k] is the first x
    // showing offset k or more; mirrored, the first x showing less than k.
    int k = mirror ? source.w : 0;
    for (int x = span.begin; x < span.end; ++x) {
        const int offset = Nearest(x - destinationX, source.w, destinationW, mirror);
        columns_[static_cast<std::size_t>(x - span.begin)] = source.x + offset;
        // Offsets skipped when shrinking get the same x as the next one, which makes their span
        // empty. Two columns drawn over x 0 to 4 give edges 0, 2, 4 upright and 4, 2, 0 mirrored.
        for (; mirror ? k > offset : k <= offset; mirror ? --k : ++k)
            edges_[static_cast<std::size_t>(k)] = x;
    }
    for (; mirror ? k >= 0 : k <= source.w; mirror ? --k : ++k)
        edges_[static_cast<std::size_t>(k)] = span.end;
}

// Clamping cuts a run that reaches past the source rectangle down to it. Mirrored, the run's end
// is shown first, so the edges trade places.
SoftwareCanvas::Span SoftwareCanvas::Showing(SoftwareTexture::Run run, RectI source, bool mirror) const {
    const auto edge = [&](int column) {
        return edges_[static_cast<std::size_t>(std::clamp(column - source.x, 0, source.w))];
    };
    return mirror ? Span{edge(run.end), edge(run.begin)} : Span{edge(run.begin), edge(run.end)};
}

bool SoftwareCanvas::DrawQuad(const SoftwareTexture& texture, RectI source, const Vec2 c[4], Rgba8 tint,
                              BlendMode blend) {
    const bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
    // Corners 0 and 2 are enough, because an upright quad's other two share their coordinates.
    const bool whole = WholePixel(c[0].x) && WholePixel(c[0].y) && WholePixel(c[2].x) && WholePixel(c[2].y);
    const bool inside = source.x >= 0 && source.y >= 0 && source.w > 0 && source.h > 0 &&
                        source.x + source.w <= texture.width() && source.y + source.h <= texture.height();
    if (!upright || !whole || !inside) return false;

    const bool mirrorX = c[1].x < c[0].x, mirrorY = c[3].y < c[0].y;
    const int left = static_cast<int>(std::min(c[0].x, c[1].x)),
              top = static_cast<int>(std::min(c[0].y, c[3].y));
    const int width = static_cast<int>(std::abs(c[1].x - c[0].x));
    const int height = static_cast<int>(std::abs(c[3].y - c[0].y));
    const Span rows = ClipY(top, top + height), columns = ClipX(left, left + width);
    // Fully clipped counts as drawn, so the caller does not pass it on to SDL. A quad of zero
    // width or height also stops here, before Nearest would divide by it.
    if (rows.begin >= rows.end || columns.begin >= columns.end) return true;
    MapColumns(columns, source, left, width, mirrorX);
    const int* column = columns_.data() - columns.begin;  // indexed by destination x

    tint = InOrder(tint, order_);
    const bool copies = blend == BlendMode::Alpha && tint.a == 255;  // opaque pixels stay opaque
    const bool plain = tint == kWhite;
    const int sourceRight = source.x + source.w;
    using Run = SoftwareTexture::Run;
    // No source row is -1, so the first row cannot count as a repeat and the row above is read
    // only once this call has drawn it.
    int previousSourceY = -1;
    for (int y = rows.begin; y < rows.end; ++y) {
        const int sourceY = source.y + Nearest(y - top, source.h, height, mirrorY);
        // A sprite drawn larger shows each source row on several rows: their copied pixels are
        // the row above's.
        const bool repeat = sourceY == previousSourceY;
        previousSourceY = sourceY;
        const Rgba8* from = texture.Row(sourceY);
        const Rgba8* above = repeat ? Row(y - 1) : nullptr;
        Rgba8* to = Row(y);
        const std::span<const Run> runs = texture.Runs(sourceY);
        // The search needs the runs sorted by column; it skips those ending at or before the
        // source's left edge. Columns outside every run are left as they are.
        auto run =
            std::partition_point(runs.begin(), runs.end(), [&](const Run& r) { return r.end <= source.x; });
        for (; run != runs.end() && run->begin < sourceRight; ++run) {
            const auto [begin, end] = Showing(*run, source, mirrorX);
            // Blended pixels depend on what lies beneath them, so only opaque copies can be taken
            // from the row above.
            if (run->opaque && copies && repeat) {
                std::copy(above + begin, above + end, to + begin);
            } else if (run->opaque && copies && plain) {
                for (int x = begin; x < end; ++x)
                    to[x] = from[column[x]];
            } else if (run->opaque && copies) {
                for (int x = begin; x < end; ++x)
                    to[x] = Modulate(from[column[x]], tint);
            } else {
                for (int x = begin; x < end; ++x)
                    Blend(to[x], Modulate(from[column[x]], tint), blend);
            }
        }
    }
    return true;
}

// Reads just corners 0 and 2, as top-left and bottom-right, so the rectangle must be upright and
// unmirrored, as Renderer::FillRect builds it.
bool SoftwareCanvas::FillRect(const Vec2 c[4], Rgba8 colour) {
    if (!WholePixel(c[0].x) || !WholePixel(c[0].y) || !WholePixel(c[2].x) || !WholePixel(c[2].y))
        return false;
    colour = InOrder(colour, order_);
    const int left = static_cast<int>(c[0].x), top = static_cast<int>(c[0].y);
    const Span rows = ClipY(top, static_cast<int>(c[2].y)), columns = ClipX(left, static_cast<int>(c[2].x));
    for (int y = rows.begin; y < rows.end; ++y) {
        Rgba8* to = Row(y);
        // At alpha 255 Blend would keep nothing of the target, so writing the colour directly
        // gives the same pixels.
        if (colour.a == 255) {
            std::fill(to + columns.begin, to + columns.end, colour);
            continue;
        }
        for (int x = columns.begin; x < columns.end; ++x)
            Blend(to[x], colour, BlendMode::Alpha);
    }
    return true;
}

}  // namespace engine
