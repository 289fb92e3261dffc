#include "engine/ui/UiImage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

constexpr float kTurn = 6.28318531f;
constexpr int kMaxRadialStrips = 1024;

// Draws cut-out parts of one picture (a sprite, or a plain colour) spread over a local rectangle.
class Cutter {
public:
    Cutter(UiPainter& painter, const ScreenMap& map, const Sprite& sprite, RectF whole, Color tint)
        : painter_(painter), map_(map), sprite_(sprite), whole_(whole), tint_(tint) {}

    bool textured() const { return sprite_.texture.valid() && sprite_.valid(); }
    // Local units per sprite pixel along x (the whole width without a sprite).
    float pixelWidth() const { return textured() ? whole_.w / sprite_.source.w : whole_.w; }

    // The part of the picture under `part` (inside the whole rectangle), pixels kept in place: the
    // sprite pixels it covers whole are drawn as they are, and the ones it cuts are drawn cut.
    void Draw(RectF part) const {
        if (part.w <= 0 || part.h <= 0) return;
        if (!textured()) {
            painter_.FillRect(map_, part, tint_);
            return;
        }
        const RectI& s = sprite_.source;
        // Source pixel coordinates of the part: x right, y down from the sprite's top.
        float u0 = (part.x - whole_.x) / whole_.w * s.w, u1 = (part.x + part.w - whole_.x) / whole_.w * s.w;
        float top = whole_.y + whole_.h;
        float v0 = (top - (part.y + part.h)) / whole_.h * s.h, v1 = (top - part.y) / whole_.h * s.h;
        for (auto [a, b] : Spans(u0, u1)) {
            for (auto [c, d] : Spans(v0, v1)) {
                RectI source{s.x + static_cast<int>(std::floor(a)), s.y + static_cast<int>(std::floor(c)),
                             std::max(1, static_cast<int>(std::ceil(b) - std::floor(a))),
                             std::max(1, static_cast<int>(std::ceil(d) - std::floor(c)))};
                RectF local{whole_.x + a / s.w * whole_.w, top - d / s.h * whole_.h, (b - a) / s.w * whole_.w,
                            (d - c) / s.h * whole_.h};
                painter_.DrawTexture(map_, sprite_.texture, source, local, tint_);
            }
        }
    }

    // A source rectangle of the sprite stretched over a local rectangle (9-slice pieces).
    void DrawSource(RectI source, RectF local) const {
        painter_.DrawTexture(map_, sprite_.texture, source, local, tint_);
    }

private:
    struct Span {
        float from, to;
    };
    // At most three spans, kept in place: drawing a part allocates nothing.
    struct SpanList {
        std::array<Span, 3> spans{};
        int count = 0;
        void Add(Span span) { spans[count++] = span; }
        const Span* begin() const { return spans.data(); }
        const Span* end() const { return spans.data() + count; }
    };
    // [from, to] split at whole pixels: a cut pixel before, the whole pixels, a cut pixel after.
    static SpanList Spans(float from, float to) {
        SpanList list;
        float firstWhole = std::ceil(from), lastWhole = std::floor(to);
        if (firstWhole > lastWhole) {
            list.Add({from, to});
            return list;
        }
        if (from < firstWhole) list.Add({from, firstWhole});
        if (firstWhole < lastWhole) list.Add({firstWhole, lastWhole});
        if (lastWhole < to) list.Add({lastWhole, to});
        return list;
    }

    UiPainter& painter_;
    const ScreenMap& map_;
    const Sprite& sprite_;
    RectF whole_;
    Color tint_;
};

RectF FitAspect(RectF r, const Sprite& sprite) {
    float aspect = static_cast<float>(sprite.source.w) / sprite.source.h;
    float w = std::min(r.w, r.h * aspect), h = std::min(r.h, r.w / aspect);
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void DrawSliced(const Cutter& cut, const UiImage& image, RectF r) {
    if (!cut.textured()) {
        cut.Draw(r);
        return;
    }
    const RectI& s = image.sprite.source;
    const UiImage::Border& b = image.border;
    auto px = [](float v, int limit) { return std::clamp(static_cast<int>(std::lround(v)), 0, limit); };
    int left = px(b.left, s.w), right = px(b.right, s.w - left);
    int top = px(b.top, s.h), bottom = px(b.bottom, s.h - top);
    // Border sizes on screen, shrunk together when they would not fit.
    float scaleX = image.borderScale, scaleY = image.borderScale;
    if ((left + right) * scaleX > r.w) scaleX = r.w / (left + right);
    if ((top + bottom) * scaleY > r.h) scaleY = r.h / (top + bottom);
    const int srcX[4] = {s.x, s.x + left, s.x + s.w - right, s.x + s.w};
    const int srcY[4] = {s.y, s.y + top, s.y + s.h - bottom, s.y + s.h};
    const float dstX[4] = {r.x, r.x + left * scaleX, r.x + r.w - right * scaleX, r.x + r.w};
    const float dstY[4] = {r.y + r.h, r.y + r.h - top * scaleY, r.y + bottom * scaleY, r.y};  // down
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            RectI source{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            RectF local{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]};
            cut.DrawSource(source, local);
        }
    }
}

// Radial fill: the picture is cut in narrow vertical strips, no wider than a sprite pixel or an
// output pixel; on each half strip (above or below the centre) the angle from the start grows or
// shrinks steadily, so the filled part is one interval, ended where the boundary ray crosses it.
void DrawRadial(const Cutter& cut, const UiImage& image, RectF r, float amount, float outputPixel) {
    static const Vec2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vec2 start = kStarts[std::clamp(image.fillOrigin, 0, 3)];
    const float sweep = amount * kTurn;
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    auto angleOf = [&](Vec2 p) {
        Vec2 v = p - centre;
        float a = std::atan2(start.x * v.y - start.y * v.x, start.x * v.x + start.y * v.y);
        if (image.fillClockwise) a = -a;
        return a < 0 ? a + kTurn : a;
    };
    float degrees = sweep * 360 / kTurn;
    Vec2 boundary = Rotate(start, image.fillClockwise ? -degrees : degrees);
    float step = std::max({std::min(cut.pixelWidth(), outputPixel), r.w / kMaxRadialStrips, 1e-6f});
    float nudge = r.h * 1e-4f;

    for (float halfStart : {r.x, centre.x}) {
        float halfEnd = halfStart + r.w / 2;
        for (float x0 = halfStart; x0 < halfEnd; x0 += step) {
            float x1 = std::min(x0 + step, halfEnd), xm = (x0 + x1) / 2;
            for (auto [y0, y1] : {std::pair{r.y, centre.y}, std::pair{centre.y, r.y + r.h}}) {
                bool in0 = angleOf({xm, y0 + nudge}) <= sweep, in1 = angleOf({xm, y1 - nudge}) <= sweep;
                if (!in0 && !in1) continue;
                float from = y0, to = y1;
                if (in0 != in1) {
                    float t = boundary.x != 0 ? (xm - centre.x) / boundary.x : 0;
                    float cross = std::clamp(centre.y + t * boundary.y, y0, y1);
                    (in0 ? to : from) = cross;
                }
                cut.Draw({x0, from, x1 - x0, to - from});
            }
        }
    }
}

}  // namespace

void UiImage::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::SetNativeSize(float unitsPerPixel) {
    auto* rt = sceneObject().GetComponent<RectTransform>();
    if (!rt || !sprite.valid()) return;
    rt->sizeDelta = {sprite.source.w * unitsPerPixel, sprite.source.h * unitsPerPixel};
}

void UiImage::Draw(UiPainter& painter) const {
    const auto* rt = sceneObject().GetComponent<RectTransform>();
    Color tint = tintedColor();
    if (!rt || tint.a <= 0) return;
    ScreenMap map = rt->screenMap();
    RectF r = rt->rect();
    if (preserveAspect && sprite.valid() && type != Type::Sliced) r = FitAspect(r, sprite);
    if (r.w <= 0 || r.h <= 0) return;
    Cutter cut(painter, map, sprite, r, tint);

    switch (type) {
        case Type::Simple:
            cut.Draw(r);
            return;
        case Type::Sliced:
            DrawSliced(cut, *this, r);
            return;
        case Type::Filled:
            break;
    }
    if (fillAmount_ <= 0) return;
    if (fillAmount_ >= 1) {
        cut.Draw(r);
        return;
    }
    bool fromEnd = fillOrigin == 1;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            float w = r.w * fillAmount_;
            cut.Draw({fromEnd ? r.x + r.w - w : r.x, r.y, w, r.h});
            return;
        }
        case FillMethod::Vertical: {
            float h = r.h * fillAmount_;
            cut.Draw({r.x, fromEnd ? r.y + r.h - h : r.y, r.w, h});
            return;
        }
        case FillMethod::Radial360: {
            float unitsPerPixel = Length(map.xAxis) > 0 ? 1 / Length(map.xAxis) : r.w;
            DrawRadial(cut, *this, r, fillAmount_, unitsPerPixel);
            return;
        }
    }
}

}  // namespace engine
