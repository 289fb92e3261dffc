#pragma once
// The game's one random generator.
//
//   float v = engine::Random::Value();          // uniform in [0, 1], both ends included
//   float f = engine::Random::Range(0.8f, 1.2f); // uniform in [0.8, 1.2], both ends included
//   int i = engine::Random::Range(0, 4);         // 0, 1, 2 or 3: the upper bound is excluded
//
// Everything draws through Value(), so a test can script exact draws:
//
//   engine::ScriptedRandom script({0.25f, 1.0f});  // replaces the source while it lives

#include <cstdint>
#include <vector>

namespace engine {

// Where draws come from. Next01 returns a value in [0, 1], both ends included.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Next01() = 0;
};

// Seeded, platform-independent generator (xoshiro128**), so a seed replays the same game anywhere.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1);
    float Next01() override;
    std::uint32_t NextBits();

private:
    std::uint32_t s_[4];
};

class Random {
public:
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static void Seed(std::uint64_t seed);
    // The current source; nullptr restores the seeded generator.
    static void SetSource(RandomSource* source);
};

// Replaces the random source with a fixed list of draws while it lives; after the list runs out
// it repeats its last value.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws);
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    float Next01() override;
    void Push(float draw) { draws_.push_back(draw); }
    int used() const { return static_cast<int>(next_); }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

}  // namespace engine
