// Synthesised sound effects, sequenced music loops and WAV output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

// Renders sound effects and music loops into clips and measures the samples, since the results
// cannot be compared by ear. Peak tells whether a stretch of a clip sounds, and Pitch counts zero
// crossings to find its frequency; both address samples by time through At. Tone and OneVoice
// build parameters plain enough for those measurements to have a known answer. The last test
// writes samples to a WAV file and reads the bytes back.
constexpr int kRate = AudioClip::kSampleRate;

std::size_t At(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Covers the samples from "from" up to but not including "to". There is no bounds check, so "to"
// must not lie beyond the end of the clip.
float Peak(const AudioClip& clip, float from, float to) {
    float peak = 0;
    for (std::size_t i = At(from); i < At(to); ++i)
        peak = std::max(peak, std::abs(clip.samples()[i]));
    return peak;
}

// Upward zero crossings per second: the pitch of a plain tone.
double Pitch(const AudioClip& clip, float from, float to) {
    int crossings = 0;
    // Starts one sample late because each step looks back at the one before.
    for (std::size_t i = At(from) + 1; i < At(to); ++i) {
        if (clip.samples()[i - 1] < 0 && clip.samples()[i] >= 0) ++crossings;
    }
    // Only whole crossings are counted, so the result can be off by about one over the window's
    // length: 10 Hz for a tenth of a second, a third of a hertz for three seconds.
    return crossings / static_cast<double>(to - from);
}

// Without attack and decay the tone has no fades, and equal start and end pitches keep it from
// sliding, so any part of it can be measured.
SynthParams Tone(float seconds, float hz) {
    SynthParams p;
    p.attack = p.decay = 0;
    p.sustain = seconds;
    p.startPitch = p.endPitch = hz;
    return p;
}

TEST(AudioSynth, EveryWaveIsAudibleForItsFullLength) {
    for (Wave wave : {Wave::Square, Wave::Saw, Wave::Triangle, Wave::Sine, Wave::Noise}) {
        SCOPED_TRACE(static_cast<int>(wave));
        SynthParams p;
        p.wave = wave;
        p.attack = 0.01f;
        p.sustain = 0.1f;
        p.decay = 0.09f;
        auto clip = SoundSynth::Render("hit", p);
        EXPECT_EQ(clip->name(), "hit");
        // 0.01 + 0.1 + 0.09 s at 44100 samples a second.
        EXPECT_EQ(clip->sampleCount(), 8820u);  // 0.2 s
        EXPECT_NEAR(clip->length(), 0.2f, 1e-6f);
        // This window is the sustain part, between the end of the attack and the start of the
        // decay.
        EXPECT_GT(Peak(*clip, 0.01f, 0.11f), 0.25f);
        EXPECT_LE(Peak(*clip, 0, 0.2f), p.volume);
        EXPECT_LT(std::abs(clip->samples().back()), 0.01f);  // the decay ends in silence
    }
}

TEST(AudioSynth, SameParametersGiveTheSameClipAndEachChangeIsHeard) {
    // The base already uses noise, vibrato and a pitch slide, so that changing the seed, the
    // vibrato speed or the end pitch has something to act on.
    SynthParams base;
    base.wave = Wave::Noise;
    base.noiseMix = 0.3f;
    base.vibratoDepth = 0.1f;
    base.startPitch = 600;
    base.endPitch = 200;
    // Holds a copy of the samples, because the clip itself is gone at the end of this statement.
    const auto reference = SoundSynth::Render("a", base)->samples();
    // The name has no influence on the sound, and the noise repeats exactly for the same seed.
    EXPECT_EQ(SoundSynth::Render("b", base)->samples(), reference);

    const std::function<void(SynthParams&)> changes[] = {
        [](SynthParams& p) { p.seed = 2; },
        [](SynthParams& p) { p.wave = Wave::Square; },
        [](SynthParams& p) { p.endPitch = 900; },
        [](SynthParams& p) { p.vibratoSpeed = 11; },
        [](SynthParams& p) { p.noiseMix = 0; },
        [](SynthParams& p) { p.arpeggioTime = 0.05f, p.arpeggioRatio = 1.5f; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // Each change starts from a fresh copy of the base, so a difference comes from that change
        // alone.
        SynthParams changed = base;
        changes[i](changed);
        EXPECT_NE(SoundSynth::Render("c", changed)->samples(), reference) << "change " << i;
    }
    // The duty is compared on two plain tones that differ in nothing else.
    SynthParams square = Tone(0.2f, 300);
    SynthParams narrow = square;
    narrow.duty = 0.125f;
    EXPECT_NE(SoundSynth::Render("d", narrow)->samples(), SoundSynth::Render("d", square)->samples());
}

TEST(AudioSynth, PitchSlidesAndJumpsAtTheArpeggio) {
    struct Case {
        float startHz, endHz, arpeggioTime, arpeggioRatio;
        double earlyHz, lateHz;  // over the first and the last tenth of a second
    };
    // In the second case the pitch grows by a factor of 4 over the second, so at time t it is 220
    // * 4^t. The expected figures take the middle of each window: about 236 Hz at 0.05 s and 821
    // Hz at 0.95 s. In the third, the ratio of 2 applies from 0.5 s on and lifts 300 Hz to 600.
    const Case cases[] = {
        {441, 441, 0, 1, 441, 441},
        {220, 880, 0, 1, 220 * std::pow(4.0, 0.05), 220 * std::pow(4.0, 0.95)},  // even musical glide
        {300, 300, 0.5f, 2, 300, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endHz);
        SynthParams p = Tone(1.0f, c.startHz);
        p.endPitch = c.endHz;
        p.arpeggioTime = c.arpeggioTime;
        p.arpeggioRatio = c.arpeggioRatio;
        auto clip = SoundSynth::Render("tone", p);
        // One crossing more or less is 10 Hz in this window; 6 percent of the lowest pitch, about
        // 236 or 220 Hz, still leaves room for that.
        EXPECT_NEAR(Pitch(*clip, 0, 0.1f), c.earlyHz, c.earlyHz * 0.06);
        EXPECT_NEAR(Pitch(*clip, 0.9f, 1.0f), c.lateHz, c.lateHz * 0.06);
    }
}

TEST(AudioSynth, BrokenParametersStillGiveASafeClip) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Infinite, NaN, negative and excessive values are spread over three sets, so that one bad
    // field does not hide the handling of all the others.
    SynthParams broken[3];
    broken[0].attack = inf;
    broken[0].startPitch = nan;
    broken[1].sustain = -1;
    broken[1].decay = nan;
    broken[1].volume = 5;
    broken[2].vibratoDepth = nan;
    broken[2].arpeggioTime = 0.01f;
    broken[2].arpeggioRatio = inf;
    for (const SynthParams& p : broken) {
        auto clip = SoundSynth::Render("broken", p);
        EXPECT_LE(clip->length(), SoundSynth::kMaxSeconds);
        // Holds even for the set with volume 5: samples stay finite and within -1 and 1.
        EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(),
                                [](float s) { return std::isfinite(s) && std::abs(s) <= 1; }));
    }
}

MusicParams OneVoice(const std::string& notes) {
    MusicParams m;
    m.tempo = 60;  // with one step per beat, each step lasts a second
    m.bars = 1;
    m.beatsPerBar = 4;
    m.stepsPerBeat = 1;
    // A sine crosses zero upwards once per cycle, which is what Pitch relies on.
    m.voices.push_back({.wave = Wave::Sine, .volume = 0.5f, .notes = notes});
    return m;
}

TEST(AudioSequencer, LoopIsExactlyItsBarsLongAndStartsAndEndsSilent) {
    struct Case {
        float tempo;
        int bars, beatsPerBar;
        std::size_t samples;
    };
    // The length is bars * beats * 60 / tempo. For the last case, 8 beats at 130 take 3.6923 s, or
    // 162830.77 samples, which must round to 162831 and not be cut to 162830.
    const Case cases[] = {
        {120, 8, 4, 705600},  // 16 s
        {90, 4, 3, 352800},   // 8 s
        {130, 2, 4, 162831},  // 3.6923 s, to the nearest sample
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempo);
        MusicParams m;
        m.tempo = c.tempo;
        m.bars = c.bars;
        m.beatsPerBar = c.beatsPerBar;
        m.voices.push_back({.wave = Wave::Square, .notes = "C4 E4 G4 C5"});
        m.voices.push_back({.wave = Wave::Saw, .notes = "C2 - - - G2 - - -"});
        m.voices.push_back({.wave = Wave::Noise, .notes = "C7 . C7 C7"});
        auto clip = MusicSequencer::Render("loop", m);
        EXPECT_EQ(clip->sampleCount(), c.samples);
        // Both ends lie close to zero, so the jump from the last sample back to the first makes no
        // click when the clip loops.
        EXPECT_LT(std::abs(clip->samples().front()), 0.01f);
        EXPECT_LT(std::abs(clip->samples().back()), 0.01f);
        EXPECT_GT(Peak(*clip, 0, 1), 0.2f);
    }
}

TEST(AudioSequencer, NotesRestsAndHoldsFillTheirSteps) {
    struct Case {
        const char* notes;
        const char* sounding;  // one mark per one-second step: x sounds, . is silent
    };
    // A dot is a rest, a dash holds the note before it, and a bar sign takes up no step. A dash
    // with no note to hold, at the start or after a rest, stays silent. Patterns shorter than the
    // loop repeat, so "A4 ." sounds on steps one and three.
    const Case cases[] = {
        {"A4 . . .", "x..."}, {"A4 - . .", "xx.."}, {"A4 - - -", "xxxx"},   {". A4 . -", ".x.."},
        {"- . A4 .", "..x."}, {"A4 .", "x.x."},     {"A4 | . . .", "x..."}, {"", "...."},
        {"A4 - -", "xxxx"},  // the pattern repeats: the fourth step starts the note again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        auto clip = MusicSequencer::Render("voice", OneVoice(c.notes));
        // Stops the test on a wrong length, because Peak below reads almost to the end of the
        // fourth second.
        ASSERT_EQ(clip->sampleCount(), 4u * kRate);
        for (int step = 0; step < 4; ++step) {
            // Leaves out a tenth of a second at either end of the step, where a note may still be
            // rising or dying away.
            const bool sounds = Peak(*clip, step + 0.1f, step + 0.9f) > 0.1f;
            EXPECT_EQ(sounds, c.sounding[step] == 'x') << "step " << step;
        }
    }
}

TEST(AudioSequencer, NoteNamesGiveTheirPitch) {
    // Equal temperament around A4 = 440 Hz: C4 lies nine semitones lower, 440 * 2^(-9/12) =
    // 261.63.
    const std::pair<const char*, double> notes[] = {{"A4", 440},     {"A3", 220},     {"C4", 261.63},
                                                    {"F#4", 369.99}, {"Bb4", 466.16}, {"C6", 1046.5}};
    for (const auto& [name, hz] : notes) {
        auto clip = MusicSequencer::Render("pitch", OneVoice(std::string(name) + " - - -"));
        // The three-second window resolves a third of a hertz, fine enough for a tolerance of 1
        // Hz.
        EXPECT_NEAR(Pitch(*clip, 0.5f, 3.5f), hz, 1.0) << name;
    }
}

TEST(AudioSequencer, UnreadableContentIsLoggedAndStaysSafe) {
    LogCapture log;
    auto clip = MusicSequencer::Render("typo", OneVoice("H4 . A4 x9"));
    // The unreadable first token still takes up its step, as silence, so the A4 stays in its place
    // on the third.
    EXPECT_LT(Peak(*clip, 0.1f, 0.9f), 0.01f);
    EXPECT_GT(Peak(*clip, 2.1f, 2.9f), 0.1f);
    EXPECT_EQ(log.lines().size(), 1u);  // once per voice, not per token

    MusicParams impossible[3] = {OneVoice("A4"), OneVoice("A4"), OneVoice("A4")};
    impossible[0].tempo = 0;
    impossible[1].bars = 0;
    impossible[2].tempo = std::numeric_limits<float>::quiet_NaN();
    for (const MusicParams& m : impossible)
        EXPECT_EQ(MusicSequencer::Render("bad", m)->sampleCount(), 0u);
    // The capture keeps running, so this is the one line from the typo plus one for each of the
    // three impossible settings.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(std::all_of(log.lines().begin(), log.lines().end(),
                            [](const LogLine& line) { return line.level == LogLevel::Warning; }));
}

TEST(AudioWav, WritesAMono16BitFileOrReportsFailure) {
    const auto path = std::filesystem::path(testing::TempDir()) / "audio_wav_test.wav";
    const float samples[] = {0, 1, -1, 2};
    ASSERT_TRUE(WavFile::Write(path.string(), samples, kRate));

    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A 44-byte header and four samples of two bytes. A shorter file has to stop the test here,
    // since the checks below index into the bytes.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    auto sampleAt = [&](int i) {
        // Plain char may be signed, so without this cast a byte above 127 would turn negative and
        // spoil the combined value.
        const auto lo = static_cast<unsigned char>(bytes[44 + 2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[45 + 2 * i]);
        // The low byte comes first. For -1 the bytes are 0x01 and 0x80, which combine to 32769 and
        // become -32767 as a signed 16-bit number.
        return static_cast<std::int16_t>(lo | (hi << 8));
    };
    EXPECT_EQ(sampleAt(0), 0);
    EXPECT_EQ(sampleAt(1), 32767);
    // The scale is 32767 in both directions, so -1 does not reach -32768.
    EXPECT_EQ(sampleAt(2), -32767);
    EXPECT_EQ(sampleAt(3), 32767);  // clipped
    std::filesystem::remove(path);

    LogCapture log;
    // A missing folder is not created: the write reports false.
    EXPECT_FALSE(WavFile::Write((path.parent_path() / "no_such_dir" / "x.wav").string(), samples, kRate));
}

}  // namespace
}  // namespace engine
