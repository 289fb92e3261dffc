#include "presentation/DamageText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/scene/Scene.h"

namespace {

// The damage as the number shows it: truncated toward zero and held inside the 32-bit range,
// so a huge or undefined value cannot overflow the conversion.
std::int32_t ShownValue(float damage) {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
    // whose result is then undefined.
    if (std::isnan(damage)) return 0;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // As a float, kMax rounds up to 2147483648, which no longer fits, so equality must be clamped
    // too.
    if (damage >= static_cast<float>(kMax)) return kMax;
    if (damage <= static_cast<float>(kMin)) return kMin;
    return static_cast<std::int32_t>(damage);
}

// Two numbers side by side closer than a digit's width read as one number; stacked ones need only
// a little air between them.
constexpr float kSideGapOfWidth = 1.0f;
constexpr float kStackGapOfPath = 0.08f;
// A crowd hit all at once would raise a tower of numbers: a new one that would have to climb over
// more than this many is not shown at all, rather than run into the others.
constexpr int kMostStacked = 5;

}  // namespace

void DamageText::PlayDamageTextAnimation(float damage) {
    GenerateNumberImageObject(damage);
    AutoLayoutHorizon();
    if (!MoveClearOfOthers()) {
        DestroyDamageText();
        return;
    }
    StartRoutine(PlayAnimation());
}

int DamageText::GetDigitValue(std::int64_t source, int digit) {
    // For source 407 and digit 2, p is 10: 407 / 10 = 40, and 40 % 10 = 0. Position 3 gives p =
    // 100 and the digit 4.
    const auto p = static_cast<std::int64_t>(std::pow(10.0, digit - 1));
    return static_cast<int>((source / p) % 10);
}

void DamageText::RemapReferences(const engine::CloneMap& map) {
    map.Remap(parents);
    for (auto& digit : numImgList)
        map.Remap(digit);
    for (auto& digit : numObjectList)
        map.Remap(digit);
}

void DamageText::GenerateNumberImageObject(float damage) {
    numObjectList.clear();
    // Truncation comes before the sign test, so -0.5 becomes 0 and is shown as a single 0.
    const std::int32_t value = ShownValue(damage);
    // The digit sprites cover 0-9 only; a negative value has nothing to show.
    if (value < 0) return;
    const int length = static_cast<int>(std::to_string(value).size());
    engine::SceneObject* parent = parents ? parents.get() : &sceneObject();
    for (int i = 0; i < length; ++i) {
        // Positions count from the units, so the leftmost digit has position length: 407 is read
        // at 3, 2, 1 and yields 4, 0, 7.
        const int digit = GetDigitValue(value, length - i);
        engine::SpriteRenderer* image = numImgList.size() > static_cast<std::size_t>(digit)
                                            ? numImgList[static_cast<std::size_t>(digit)].get()
                                            : nullptr;
        // A digit without a template is left out and the remaining ones close up, because the
        // layout goes by list index.
        if (!image) continue;
        const engine::SceneObject& original = image->sceneObject();
        engine::SceneObject& made = scene().Instantiate(original, parent);
        made.SetLocalPosition(original.localPosition());
        made.SetLocalRotation(original.localRotation());
        numObjectList.emplace_back(made);
    }
}

// Digit j of n ends one width per place right of the one before it, starting one width left of
// where it was made: three digits are centred on that point.
void DamageText::AutoLayoutHorizon() {
    if (numObjectList.empty()) return;
    // The first digit's width spaces the whole row, so digits of different widths still sit at
    // equal steps.
    const auto* first = numObjectList.front()->GetComponent<engine::SpriteRenderer>();
    const float width = first ? first->bounds().w : 0.0f;
    for (std::size_t j = 0; j < numObjectList.size(); ++j) {
        engine::SceneObject& digit = *numObjectList[j];
        digit.SetPosition(digit.position() +
                          engine::Vec3{width * (static_cast<float>(j) - 1.0f), 0.0f, 0.0f});
        if (auto* renderer = digit.GetComponent<engine::SpriteRenderer>())
            renderer->sortingLayerName = "Forward";
    }
}

// The digits' box as laid out, stretched up by their rise.
engine::RectF DamageText::Path() const {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float bottom = left, top = right;
    for (const auto& digit : numObjectList) {
        const auto* renderer = digit ? digit->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!renderer) continue;
        const engine::RectF box = renderer->bounds();
        left = std::min(left, box.x);
        right = std::max(right, box.x + box.w);
        bottom = std::min(bottom, box.y);
        top = std::max(top, box.y + box.h);
    }
    if (left > right) return {};
    const engine::SceneObject* rising = parents ? parents.get() : &sceneObject();
    const float rise = rising->TransformPoint({0, up, 0}).y - rising->TransformPoint({0, 0, 0}).y;
    return {left, bottom, right - left, top - bottom + std::max(rise, 0.0f)};
}

// Lifts the new number above the paths beside it that it would touch, lowest first: once one lies
// wholly above the lifted number, so do the rest. False when it would have to climb over more than
// kMostStacked of them.
bool DamageText::MoveClearOfOthers() {
    path_ = Path();
    const engine::SceneObject* field = sceneObject().parent();
    if (!field || path_.w <= 0) return true;
    const float sideGap = path_.w / static_cast<float>(numObjectList.size()) * kSideGapOfWidth;
    // One list for every number made: after the first crowd, placing a number allocates nothing.
    static std::vector<engine::RectF> beside;
    beside.clear();
    for (const engine::SceneObject* sibling : field->children()) {
        const auto* other = sibling->GetComponent<DamageText>();
        if (!other || other == this || other->path_.w <= 0) continue;
        const engine::RectF& p = other->path_;
        if (p.x < path_.x + path_.w + sideGap && path_.x < p.x + p.w + sideGap) beside.push_back(p);
    }
    std::sort(beside.begin(), beside.end(), [](const engine::RectF& a, const engine::RectF& b) { return a.y < b.y; });
    const float stackGap = path_.h * kStackGapOfPath;
    float lift = 0;
    int lifts = 0;
    for (const engine::RectF& p : beside) {
        if (p.y >= path_.y + lift + path_.h + stackGap) break;
        if (p.y + p.h + stackGap <= path_.y + lift) continue;
        if (++lifts > kMostStacked) return false;
        lift = p.y + p.h + stackGap - path_.y;
    }
    if (lift <= 0) return true;
    path_.y += lift;
    for (const auto& made : numObjectList)
        if (made) made->SetPosition(made->position() + engine::Vec3{0, lift, 0});
    return true;
}

engine::Routine DamageText::PlayAnimation() {
    // Counts down from the units digit. The test reads j before decrementing it, so an empty list
    // ends at once instead of wrapping the unsigned index.
    for (auto j = numObjectList.size(); j-- > 0;) {
        co_await engine::Wait(timeLag);
        if (engine::SceneObject* digit = numObjectList[j].get()) Animation(*digit);
    }
    // Counted from the start of the last rise, so that digit has time to rise and fade before the
    // object goes.
    co_await engine::Wait(upTime + fadeDelay + fadeTime + destroyWaitTime);
    DestroyDamageText();
}

void DamageText::Animation(engine::SceneObject& digit) {
    engine::DoLocalMoveY(digit, up, upTime)
        .SetRelative()
        .SetEase(engine::Ease::OutQuad)
        .SetLink(sceneObject());
    // The delayed call holds a Ref rather than a raw this, so it can test whether the number still
    // exists when it fires.
    engine::Ref<DamageText> self = this;
    engine::DelayedCall(fadeDelay,
                        [self] {
                            if (DamageText* number = self.get()) number->FadeAll();
                        })
        .SetUpdate(true)
        .SetLink(sceneObject());
}

// Called once for each digit that was raised, and each call fades the whole row, so the earliest
// call also reaches digits raised later.
void DamageText::FadeAll() {
    for (const auto& digit : numObjectList) {
        if (!digit) continue;
        if (auto* renderer = digit->GetComponent<engine::SpriteRenderer>())
            engine::DoFade(*renderer, 0.0f, fadeTime);
    }
}

void DamageText::DestroyDamageText() {
    engine::Destroy(sceneObject());
}
