// Value tweens: a getter read when the tween starts, a setter written on every step.
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/animation/TweenState.h"

namespace engine {

namespace {

// A k outside 0 to 1, as from an ease that overshoots, carries the value past its ends.
template <class T>
T Interpolate(T from, T to, float k) {
    return from + (to - from) * k;
}

// Rounds to the nearest integer, halves away from zero.
template <>
int Interpolate(int from, int to, float k) {
    // The subtraction is done in double, so ends that lie far apart cannot overflow int. From 0 to
    // 5 at k = 0.5 gives 2.5, written as 3.
    return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * k));
}

template <class T>
class ValueTween : public TweenState {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : TweenState(duration), getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue) {}

    void Release() override {
        // Frees whatever the accessors captured; a later Apply finds no setter and writes nothing.
        getter_ = nullptr;
        setter_ = nullptr;
        TweenState::Release();
    }

protected:
    void Begin() override {
        // Read once, so later steps work from this value even if something else changes the
        // property meanwhile.
        if (getter_) from_ = getter_();
        // relative is looked at only now, so it can still be set after the tween is made. Starting
        // at 3 with an end value of 2, it goes to 5.
        to_ = relative ? from_ + endValue_ : endValue_;
    }
    void Apply(double k, bool, bool) override {
        if (setter_) setter_(Interpolate(from_, to_, static_cast<float>(k)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endValue_;
    T from_{};
    T to_{};
};

}  // namespace

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    return Tween(StartTween(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration)));
}

// The template's body is in this source file, so each value type needs an instantiation here to
// link against.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween MakeValueTween<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace engine
