#pragma once
// The game's sounds, made at start-up from assets/audio/sounds.json: every effect synthesised
// from a few parameters, every music loop rendered from its note patterns.
//
//   SoundBank bank = SoundBank::Load(GAME_ASSET_DIR "/audio/sounds.json");
//   soundManager.seClipList = bank.seClips();
//   soundManager.bgmClipList = bank.bgmClips();
//   bank.WriteWavs("/tmp/sounds");   // a developer listens to them all as files
//
// The tables hold one row per key, in key order. A key missing from the file, or an entry that
// cannot be read (a wrong type, an unknown field or wave, a sound of no length), logs a warning
// and keeps its row without a sound; an unreadable file leaves every row so. Loading never fails.
//
// File shape: {"effects": {"<SEClip>": {synth fields}}, "music": {"<BGMClip>": {music fields}}}.
// Effect fields are those of engine::SynthParams ("wave" by name: "Square", "Saw", "Triangle",
// "Sine", "Noise"). Music fields are those of engine::MusicParams, with "voices" a list of
// engine::MusicVoice fields whose "notes" is a string or a list of strings (phrases, joined).
// An effect with "voices" is a short phrase of notes (a fanfare) and takes the music fields.
// A music entry may instead be {"sameAs": "<BGMClip>"} to share another key's loop. Every entry
// may carry a "description", the designer's note.

#include <filesystem>
#include <vector>

#include "presentation/BGMClipData.h"
#include "presentation/SEClipData.h"

class SoundBank {
public:
    static SoundBank Load(const std::filesystem::path& path);

    const std::vector<SEClipData>& seClips() const { return seClips_; }
    const std::vector<BGMClipData>& bgmClips() const { return bgmClips_; }

    // Writes dir/se_<key>.wav and dir/bgm_<key>.wav (one pass of each loop) for every row with a
    // sound, making dir if needed. False, with a warning, when something could not be written.
    bool WriteWavs(const std::filesystem::path& dir) const;

private:
    std::vector<SEClipData> seClips_;
    std::vector<BGMClipData> bgmClips_;
};
