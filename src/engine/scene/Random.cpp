/*
 * Supplies random numbers from one switchable source. Random's functions draw through Value, which
 * asks the source given to SetSource or, when that is null, a seeded generator kept for the whole
 * program. A ScriptedRandom makes itself the source on construction, so the same calls then return
 * its listed draws.
 */
#include "engine/scene/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

SeededRandom& Seeded() {
    static SeededRandom seeded;
    return seeded;
}
RandomSource*& Current() {
    static RandomSource* current = nullptr;
    return current;
}
RandomSource& Source() {
    return Current() ? *Current() : Seeded();
}
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    std::uint64_t state = seed;
    for (int i = 0; i < 4; i += 2) {
        // Two successive SplitMix values always differ, so the four words cannot all be zero, a
        // state from which NextBits would return 0 forever.
        std::uint64_t v = SplitMix(state);
        s_[i] = static_cast<std::uint32_t>(v);
        s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

std::uint32_t SeededRandom::NextBits() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float SeededRandom::Next01() {
    // 24 bits over [0, 2^24]: dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextBits() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Value() {
    return std::clamp(Source().Next01(), 0.0f, 1.0f);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    int span = max - min;
    int offset = static_cast<int>(std::floor(Value() * static_cast<float>(span)));
    // A draw of 1 reaches span itself: Range(0, 4) then gets offset 4, cut to 3, while a draw of
    // 0.5 gives 2.
    return min + std::min(offset, span - 1);
}

void Random::Seed(std::uint64_t seed) {
    Seeded() = SeededRandom(seed);
}
void Random::SetSource(RandomSource* source) {
    Current() = source;
}

ScriptedRandom::ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {
    Random::SetSource(this);
}
ScriptedRandom::~ScriptedRandom() {
    Random::SetSource(nullptr);
}

float ScriptedRandom::Next01() {
    if (draws_.empty()) return 0.0f;
    float v = draws_[std::min(next_, draws_.size() - 1)];
    // The index stops at the size, so a draw pushed after the list ran out is the next one used.
    if (next_ < draws_.size()) ++next_;
    return v;
}

}  // namespace engine
