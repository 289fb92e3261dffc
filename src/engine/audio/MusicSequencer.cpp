/*
 * Render checks that the loop is possible, allocates its whole buffer and adds the voices to it
 * one after another. For each voice, Notes turns the pattern text into notes counted in steps,
 * StepStart maps those steps to sample positions, and an Oscillator shaped by NoteLevel fills the
 * samples between. The sum is not clipped here, so loud voices together can pass 1 in the finished
 * clip.
 */
#include "engine/audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/scene/Log.h"

namespace engine {

namespace {
// A sounding note on the step grid. Holds are folded into steps, so "C5 - - ." gives one note of 3
// steps, and rests leave no entry.
struct Note {
    std::int64_t firstStep;
    std::int64_t steps;
    double hz;
};

float InRange(float value, float lo, float hi) {
    // With this argument order a NaN becomes lo.
    return std::min(hi, std::max(lo, value));
}

// The pitch of a note token such as "C4", "F#3" or "Bb2"; 0 when the token is not a note.
double NoteHz(const std::string& token) {
    static constexpr int kSemitoneOf[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, from C
    if (token.size() < 2 || token.size() > 3 || token[0] < 'A' || token[0] > 'G') return 0;
    int semitone = kSemitoneOf[token[0] - 'A'];
    std::size_t at = 1;
    // An accidental may cross the octave: Cb4 has semitone -1 and comes out as 59, the same as B3.
    if (token[at] == '#' || token[at] == 'b') semitone += token[at++] == '#' ? 1 : -1;
    // Exactly one octave digit must remain. The length test comes first, so "C#" is rejected
    // before token[at] is looked at.
    if (at + 1 != token.size() || token[at] < '0' || token[at] > '8') return 0;
    // C4 is 60 and A4 is 69, the 440 Hz reference. F#3 gives 12 * 4 + 6 = 54, about 185 Hz.
    const int midi = 12 * (token[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::string> Tokens(const std::string& pattern) {
    std::istringstream in(pattern);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) {
        if (token != "|") tokens.push_back(token);
    }
    return tokens;
}

// Lays a voice's pattern, repeated, over the loop's steps.
std::vector<Note> Notes(const std::string& pattern, std::int64_t stepCount, const std::string& clipName) {
    const std::vector<std::string> tokens = Tokens(pattern);
    std::vector<Note> notes;
    if (tokens.empty()) return notes;
    // True while the latest step belongs to a note, which also guarantees that notes.back() exists
    // for a hold. It carries over when the pattern repeats: "- C4" over four steps is a rest, a C4
    // of two steps, then another C4.
    bool holding = false;
    bool warned = false;
    for (std::int64_t step = 0; step < stepCount; ++step) {
        const std::string& token = tokens[static_cast<std::size_t>(step) % tokens.size()];
        if (token == "-") {
            if (holding) ++notes.back().steps;
            continue;
        }
        const double hz = token == "." ? 0 : NoteHz(token);
        holding = hz > 0;
        if (holding) {
            notes.push_back({step, 1, hz});
        } else if (token != "." && !warned) {
            Log::Warning("music '" + clipName + "': '" + token + "' is not a note, played as a rest");
            warned = true;
        }
    }
    return notes;
}

// Duty is left as it is because the Oscillator clamps it itself.
MusicVoice Sanitized(const MusicVoice& voice) {
    MusicVoice safe = voice;
    safe.volume = InRange(voice.volume, 0, 1);
    safe.attack = InRange(voice.attack, 0, MusicSequencer::kMaxSeconds);
    safe.decay = InRange(voice.decay, 0, MusicSequencer::kMaxSeconds);
    safe.sustain = InRange(voice.sustain, 0, 1);
    safe.release = InRange(voice.release, 0, MusicSequencer::kMaxSeconds);
    return safe;
}

// Level of a note t seconds after its start; it fades to silence by its end (duration).
float NoteLevel(const MusicVoice& voice, float t, float duration) {
    // With attack 0.1, decay 0.2 and sustain 0.5, the level is 0.5 at 0.05 s, 0.75 at 0.2 s and
    // 0.5 from 0.3 s on. A zero attack or decay makes its branch unreachable, so neither divides
    // by zero.
    float level = voice.sustain;
    if (t < voice.attack) {
        level = t / voice.attack;
    } else if (t < voice.attack + voice.decay) {
        level = 1.0f - (1.0f - voice.sustain) * (t - voice.attack) / voice.decay;
    }
    // The fade multiplies the envelope and counts back from the note's end. A note of 0.1 s with a
    // release of 0.2 s therefore starts at half level at most.
    const float fade = voice.release > 0 ? std::min(1.0f, (duration - t) / voice.release) : 1.0f;
    return level * fade;
}

class VoiceRenderer {
public:
    VoiceRenderer(std::vector<float>& mix, std::int64_t stepCount) : mix_(mix), stepCount_(stepCount) {}

    void Render(const MusicVoice& voice, std::uint64_t seed, const std::string& clipName) {
        // One oscillator serves the whole voice, so its phase and noise run on from note to note.
        Oscillator osc(voice.wave, voice.duty, seed);
        for (const Note& note : Notes(voice.notes, stepCount_, clipName)) {
            const std::size_t first = StepStart(note.firstStep);
            const std::size_t end = StepStart(note.firstStep + note.steps);
            const float duration = static_cast<float>(end - first) / AudioClip::kSampleRate;
            for (std::size_t i = first; i < end; ++i) {
                const float t = static_cast<float>(i - first) / AudioClip::kSampleRate;
                mix_[i] += osc.Next(note.hz) * NoteLevel(voice, t, duration) * voice.volume;
            }
        }
    }

private:
    // Steps start on the nearest sample of their exact time, so rounding never drifts and the
    // last step ends on the clip's last sample.
    std::size_t StepStart(std::int64_t step) const {
        // For 1000 samples and 3 steps the borders are 0, 333, 667 and 1000. A note's end uses the
        // same formula as the next step's start, so neighbours neither overlap nor leave a gap.
        return static_cast<std::size_t>(
            std::llround(static_cast<double>(step) * static_cast<double>(mix_.size()) / stepCount_));
    }

    std::vector<float>& mix_;
    std::int64_t stepCount_;
};
}  // namespace

std::shared_ptr<const AudioClip> MusicSequencer::Render(const std::string& name, const MusicParams& params) {
    const double beats = static_cast<double>(params.bars) * params.beatsPerBar;
    const double seconds = beats * 60.0 / params.tempo;
    const double sampleCount = std::round(seconds * AudioClip::kSampleRate);
    const double stepCount = beats * params.stepsPerBeat;
    // The counts are tested one by one because two negative ones would multiply to a positive
    // length. A zero or NaN tempo fails the comparisons on seconds. Requiring no more steps than
    // samples gives every step at least one sample.
    const bool playable = params.bars > 0 && params.beatsPerBar > 0 && params.stepsPerBeat > 0 &&
                          seconds > 0 && seconds <= kMaxSeconds && stepCount <= sampleCount;
    if (!playable) {
        Log::Warning("music '" + name +
                     "': bars, beats, steps and tempo must be positive and the loop at most " +
                     std::to_string(static_cast<int>(kMaxSeconds)) + " s; it stays silent");
        return std::make_shared<const AudioClip>(name, std::vector<float>{});
    }

    std::vector<float> mix(static_cast<std::size_t>(sampleCount));
    VoiceRenderer renderer(mix, static_cast<std::int64_t>(stepCount));
    for (std::size_t v = 0; v < params.voices.size(); ++v) {
        // The offset gives each noise voice its own sequence, still the same on every render.
        renderer.Render(Sanitized(params.voices[v]), params.seed + v, name);
    }
    return std::make_shared<const AudioClip>(name, std::move(mix));
}

}  // namespace engine
