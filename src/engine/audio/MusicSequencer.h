#pragma once
// Music loops rendered from small note patterns, one pattern per voice:
//
//   engine::MusicParams title;
//   title.tempo = 112;
//   title.bars = 8;
//   title.voices.push_back({.wave = engine::Wave::Square, .volume = 0.2f,
//                           .notes = "C4 E4 G4 . C5 - - . | A3 C4 E4 . A4 - - ."});
//   title.voices.push_back({.wave = engine::Wave::Triangle, .volume = 0.3f, .notes = "C2 - - - A1 - - -"});
//   auto clip = engine::MusicSequencer::Render("Title", title);
//
// Note patterns: one token per step, tokens separated by spaces. A step is 1/stepsPerBeat of a
// beat (with the default 2, an eighth note in 4/4).
//   C4 F#3 Bb2   a note: letter A-G, an optional # (sharp) or b (flat), octave 0-8; A4 is 440 Hz
//   .            a rest
//   -            a hold: the note before sounds on through this step
//   |            a bar line for the reader; it takes no step
// A pattern shorter than the loop repeats; a longer one is cut at the loop's end. A hold with no
// note before it (at the very start) is a rest. An unreadable token is a rest, with a warning.
//
// The clip is exactly bars * beatsPerBar beats long (to the nearest sample), and every note fades
// out within its own steps, so the clip loops without a seam. Usually two to four voices.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Oscillator.h"

namespace engine {

struct MusicVoice {
    Wave wave = Wave::Square;
    float volume = 0.25f;
    float duty = 0.5f;      // square only
    float attack = 0.005f;  // seconds from silence to full level at a note's start
    float decay = 0.1f;     // seconds from full level down to the sustain level
    float sustain = 0.7f;   // level held while the note lasts, 0..1
    float release = 0.03f;  // seconds of fade at the end of the note, inside its last step
    std::string notes;
};

struct MusicParams {
    float tempo = 120;  // beats per minute
    int bars = 8;
    int beatsPerBar = 4;
    int stepsPerBeat = 2;
    std::vector<MusicVoice> voices;
    std::uint64_t seed = 1;  // noise seed for noise voices (drums)
};

class MusicSequencer {
public:
    static constexpr float kMaxSeconds = 600;

    // An impossible loop (no bars, no tempo, longer than kMaxSeconds) logs a warning and gives an
    // empty clip.
    static std::shared_ptr<const AudioClip> Render(const std::string& name, const MusicParams& params);
};

}  // namespace engine
