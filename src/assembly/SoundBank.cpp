/*
 * Reads a JSON file of sound recipes and renders each into an audio clip, giving one row per
 * effect key and one per music key. Load first makes silent rows, then parses the file, renders
 * the entries and lastly lets music entries that name another key share its loop. The readers
 * throw BadEntry on a bad value; BuildRows catches it for that entry, logs a warning and leaves
 * the row without a clip, so one mistake does not cost the other sounds. WriteWavs saves the
 * finished clips as files. A null soundFile means silence throughout.
 */
#include "assembly/SoundBank.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSequencer.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/AssetText.h"
#include "engine/scene/Log.h"

namespace {

using nlohmann::json;

// Key names as the file writes them, in value order.
constexpr std::array<std::string_view, 14> kSEClipNames = {
    "EnemyDamage",
    "GetGem",
    "PlayerDamage",
    "PlayerDeathVoice",
    "PlayerDeath",
    "KnifeShot",
    "TitleButtonEnabled",
    "TitleButtonPush",
    "LevelUp",
    "GetCoin",
    "AirDrop",
    "PowerUp",
    "Result",
    "DeathHand",
};
// Position is meaning here too: KeyName and BuildRows turn an index into a key and back by a plain
// cast.
constexpr std::array<std::string_view, 9> kBGMClipNames = {
    "Title",    "Battle01", "Battle02",   "Battle03",      "Battle04",
    "Battle05", "GameOver", "Invincible", "ResultGetCoin",
};
// These compare the number of names with the last enumerator, so they catch a missing name but not
// two names in the wrong order. A key added after the last one must be named here as well.
static_assert(kSEClipNames.size() == static_cast<std::size_t>(SEClip::DeathHand) + 1);
static_assert(kBGMClipNames.size() == static_cast<std::size_t>(BGMClip::ResultGetCoin) + 1);

// An entry that cannot become a sound; what() says why.
struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Pairs a JSON field name with a pointer to the float member it sets, so one ReadFloat serves all
// the parameter structs. An initializer_list does not own its elements; the tables below are
// namespace-scope objects, which keeps their arrays alive for the whole program.
template <class Params>
using FloatFields = std::initializer_list<std::pair<std::string_view, float Params::*>>;

const FloatFields<engine::SynthParams> kSynthFloats = {
    {"startPitch", &engine::SynthParams::startPitch},
    {"endPitch", &engine::SynthParams::endPitch},
    {"attack", &engine::SynthParams::attack},
    {"sustain", &engine::SynthParams::sustain},
    {"decay", &engine::SynthParams::decay},
    {"duty", &engine::SynthParams::duty},
    {"vibratoDepth", &engine::SynthParams::vibratoDepth},
    {"vibratoSpeed", &engine::SynthParams::vibratoSpeed},
    {"noiseMix", &engine::SynthParams::noiseMix},
    {"volume", &engine::SynthParams::volume},
    {"arpeggioTime", &engine::SynthParams::arpeggioTime},
    {"arpeggioRatio", &engine::SynthParams::arpeggioRatio},
};
const FloatFields<engine::MusicVoice> kVoiceFloats = {
    {"volume", &engine::MusicVoice::volume},   {"duty", &engine::MusicVoice::duty},
    {"attack", &engine::MusicVoice::attack},   {"decay", &engine::MusicVoice::decay},
    {"sustain", &engine::MusicVoice::sustain}, {"release", &engine::MusicVoice::release},
};
// The whole-number fields, the seed and the voices are handled by name in ReadMusic.
const FloatFields<engine::MusicParams> kMusicFloats = {{"tempo", &engine::MusicParams::tempo}};

// Accepts whole numbers as well as fractions. The size is checked as a double first, because
// converting a value beyond float's range is undefined: 1e39 is refused here.
float Number(const json& value, const std::string& field) {
    if (!value.is_number() || std::abs(value.get<double>()) > FLT_MAX)
        throw BadEntry("'" + field + "' must be a number");
    return value.get<float>();
}

// Reads 64 bits first so that a value too big for int is refused rather than cut short, as with
// 3000000000. A number written as 4.0 counts as a fraction and is refused too.
int Integer(const json& value, const std::string& field) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
        value.get<std::int64_t>() > INT32_MAX)
        throw BadEntry("'" + field + "' must be a whole number");
    return static_cast<int>(value.get<std::int64_t>());
}

// The JSON library stores whole numbers without a minus sign as unsigned, so 7 passes while -7 and
// 7.0 do not. The full 64 bits are kept.
std::uint64_t Seed(const json& value) {
    if (!value.is_number_unsigned()) throw BadEntry("'seed' must be a whole number of 0 or more");
    return value.get<std::uint64_t>();
}

// Names must match exactly, so "square" is refused. A value that is not a string falls through to
// the same error.
engine::Wave ReadWave(const json& value) {
    static constexpr std::pair<std::string_view, engine::Wave> kWaves[] = {
        {"Square", engine::Wave::Square},     {"Saw", engine::Wave::Saw},
        {"Triangle", engine::Wave::Triangle}, {"Sine", engine::Wave::Sine},
        {"Noise", engine::Wave::Noise},
    };
    if (value.is_string()) {
        for (const auto& [name, wave] : kWaves) {
            if (value.get<std::string>() == name) return wave;
        }
    }
    throw BadEntry("'wave' must be one of Square, Saw, Triangle, Sine, Noise");
}

// Sets the float member named `field`; false when no float member has that name.
template <class Params>
bool ReadFloat(Params& params, const FloatFields<Params>& fields, const std::string& field,
               const json& value) {
    for (const auto& [name, member] : fields) {
        if (field == name) {
            // A known name with a bad value throws from Number, so false can mean one thing to the
            // caller: the name is not in the table.
            params.*member = Number(value, field);
            return true;
        }
    }
    return false;
}

// items() also walks lists and plain values, so without this check a list would be reported as
// having an unknown field '0'.
void RequireObject(const json& entry, std::string_view what) {
    if (!entry.is_object()) throw BadEntry(std::string(what) + " must be an object of fields");
}

// A misspelt field is an error, not something to skip: otherwise the sound would quietly play with
// a default in its place.
[[noreturn]] void UnknownField(const std::string& field) {
    throw BadEntry("unknown field '" + field + "'");
}

// Starts from the defaults of SynthParams and overwrites the fields present in the entry, so a
// left-out field keeps its default.
engine::SynthParams ReadSynth(const json& entry) {
    RequireObject(entry, "an effect");
    engine::SynthParams params;
    for (const auto& [field, value] : entry.items()) {
        // Text for the row, picked up by Description, and no parameter of the sound.
        if (field == "description") continue;
        if (field == "wave") {
            params.wave = ReadWave(value);
        } else if (field == "seed") {
            params.seed = Seed(value);
        } else if (!ReadFloat(params, kSynthFloats, field, value)) {
            UnknownField(field);
        }
    }
    return params;
}

// A voice's notes: one pattern, or a list of phrases played one after the other.
std::string ReadNotes(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_array()) throw BadEntry("'notes' must be a string or a list of strings");
    std::string notes;
    for (const json& phrase : value) {
        if (!phrase.is_string()) throw BadEntry("'notes' must be a string or a list of strings");
        // The space keeps the end of one phrase apart from the start of the next: ["a b", "c"]
        // becomes "a b c ". An empty list gives an empty string.
        notes += phrase.get<std::string>() + " ";
    }
    return notes;
}

// Works like ReadSynth with the voice's own fields. An error here travels up through ReadMusic, so
// one bad voice silences the whole entry rather than playing it incomplete.
engine::MusicVoice ReadVoice(const json& entry) {
    RequireObject(entry, "a voice");
    engine::MusicVoice voice;
    for (const auto& [field, value] : entry.items()) {
        if (field == "description") continue;
        if (field == "wave") {
            voice.wave = ReadWave(value);
        } else if (field == "notes") {
            voice.notes = ReadNotes(value);
        } else if (!ReadFloat(voice, kVoiceFloats, field, value)) {
            UnknownField(field);
        }
    }
    return voice;
}

// Serves the music loops and also the effects that IsPhrase picks out. Left-out fields keep the
// defaults of MusicParams.
engine::MusicParams ReadMusic(const json& entry) {
    RequireObject(entry, "a music loop");
    engine::MusicParams params;
    for (const auto& [field, value] : entry.items()) {
        if (field == "description") continue;
        if (field == "bars") {
            params.bars = Integer(value, field);
        } else if (field == "beatsPerBar") {
            params.beatsPerBar = Integer(value, field);
        } else if (field == "stepsPerBeat") {
            params.stepsPerBeat = Integer(value, field);
        } else if (field == "seed") {
            params.seed = Seed(value);
        } else if (field == "voices") {
            // Checked first for the same reason as in RequireObject: a loop over a plain value
            // would not fail with a useful message.
            if (!value.is_array()) throw BadEntry("'voices' must be a list");
            for (const json& voice : value)
                params.voices.push_back(ReadVoice(voice));
        } else if (!ReadFloat(params, kMusicFloats, field, value)) {
            UnknownField(field);
        }
    }
    return params;
}

// An effect made of notes (a fanfare, a jingle) rather than one synthesised tone.
bool IsPhrase(const json& entry) {
    // The presence of "voices" decides which reader gets the entry. An effect that has it is read
    // by ReadMusic, where a synth field such as "startPitch" is unknown. An entry that is no
    // object gives false and is then refused by ReadSynth.
    return entry.is_object() && entry.contains("voices");
}

// Turns an empty clip into an error, so a clip stored in a row has at least one sample. The clip
// must not be null.
std::shared_ptr<const engine::AudioClip> Audible(std::shared_ptr<const engine::AudioClip> clip) {
    if (clip->sampleCount() == 0) throw BadEntry("it renders to no sound at all");
    return clip;
}

// Forgiving where the readers are strict: a missing description, or one that is not a string,
// becomes empty text and does not silence the sound.
std::string Description(const json& entry) {
    if (!entry.is_object()) return {};
    const auto it = entry.find("description");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The key must be one of the named values, as the array is indexed without a check.
std::string_view KeyName(SEClip key) {
    return kSEClipNames[static_cast<std::size_t>(key)];
}
std::string_view KeyName(BGMClip key) {
    return kBGMClipNames[static_cast<std::size_t>(key)];
}

// The key named by a music entry of the form {"sameAs": "<key>"}, or nullptr for any other entry.
const json* ShareTarget(const json& entry) {
    if (!entry.is_object()) return nullptr;
    const auto it = entry.find("sameAs");
    // Points into the caller's document, so it is good for as long as that lives. The value may be
    // of any type; ShareLoops checks that it is a string.
    return it != entry.end() ? &*it : nullptr;
}

// A field of a sharing entry other than its key and description, or empty.
std::string ExtraShareField(const json& entry) {
    for (const auto& [field, value] : entry.items()) {
        if (field != "sameAs" && field != "description") return field;
    }
    return {};
}

// Where warnings about one file point.
class Report {
public:
    explicit Report(const std::filesystem::path& path) : source_(path.string()) {}

    void File(const std::string& message) const { engine::Log::Warning(source_ + ": " + message); }
    // For entries whose row ends up without a clip, since the ending says so. A typical message
    // reads: effect 'GetGem': no entry in the file; it stays silent.
    void Entry(std::string_view kind, std::string_view key, const std::string& message) const {
        File(std::string(kind) + " '" + std::string(key) + "': " + message + "; it stays silent");
    }

private:
    std::string source_;
};

// One row per key, in key order, with the key's description and what render makes of its entry.
// A missing or unreadable entry keeps its row, silent.
template <class Row, std::size_t N, class Render>
std::vector<Row> BuildRows(const json& section, const std::array<std::string_view, N>& names,
                           std::string_view kind, const Report& report, Render render) {
    std::vector<Row> rows(N);
    for (std::size_t i = 0; i < N; ++i) {
        Row& row = rows[i];
        // The index is the key's value, and decltype lets the same code serve both enum types.
        row.key = static_cast<decltype(row.key)>(i);
        const std::string name(names[i]);
        const auto entry = section.find(name);
        if (entry == section.end()) {
            report.Entry(kind, name, "no entry in the file");
            continue;
        }
        // Taken before rendering, so a row keeps its description even when its sound fails.
        row.description = Description(*entry);
        try {
            row.soundFile = render(name, *entry);
        } catch (const std::exception& e) {
            report.Entry(kind, name, e.what());
        }
    }
    // A second pass, over the file's names this time, to point out misspelt keys that the loop
    // above would not visit.
    for (const auto& [name, entry] : section.items()) {
        bool known = false;
        for (std::string_view n : names)
            known = known || n == name;
        if (!known) report.File(std::string(kind) + " '" + name + "' is not a key the game knows; ignored");
    }
    return rows;
}

// Music entries {"sameAs": "<key>"} take the loop of that key once every loop is rendered. The
// key must have a loop of its own, so the outcome never depends on the order of the keys.
void ShareLoops(std::vector<BGMClipData>& rows, const json& section, const Report& report) {
    // Must run after BuildRows, which leaves sharing rows null and without a warning. Entries that
    // are missing or have their own loop are skipped.
    for (BGMClipData& row : rows) {
        const auto entry = section.find(std::string(KeyName(row.key)));
        const json* target = entry == section.end() ? nullptr : ShareTarget(*entry);
        if (!target) continue;
        if (const std::string extra = ExtraShareField(*entry); !extra.empty()) {
            report.Entry("music", KeyName(row.key), "unknown field '" + extra + "' beside 'sameAs'");
            continue;
        }
        for (const BGMClipData& other : rows) {
            const auto otherEntry = section.find(std::string(KeyName(other.key)));
            // A target that shares in turn does not count. If A names B and B names C, A stays
            // silent, and so does an entry that names itself.
            const bool ownLoop = otherEntry != section.end() && !ShareTarget(*otherEntry);
            if (ownLoop && target->is_string() && target->get<std::string>() == KeyName(other.key))
                row.soundFile = other.soundFile;
        }
        // Also reached when the named key has an entry of its own that failed to render, since
        // there is then no clip to share.
        if (!row.soundFile)
            report.Entry("music", KeyName(row.key), "'sameAs' must name a music key with a loop of its own");
    }
}

const json& Section(const json& root, const char* name, const Report& report) {
    // Static, so that the reference returned for a missing section stays good after the call.
    // BuildRows then finds no entries in it and warns about each key as well.
    static const json kEmpty = json::object();
    const auto it = root.find(name);
    if (it != root.end() && it->is_object()) return *it;
    report.File(std::string("'") + name + "' must be an object of sounds by key");
    return kEmpty;
}

// The array is passed just for its length, from which N is deduced.
template <class Row, std::size_t N>
std::vector<Row> SilentRows(const std::array<std::string_view, N>&) {
    std::vector<Row> rows(N);
    for (std::size_t i = 0; i < N; ++i)
        rows[i].key = static_cast<decltype(rows[i].key)>(i);
    return rows;
}

}  // namespace

// The bank comes back with a row for each key even when the file cannot be read or parsed.
SoundBank SoundBank::Load(const std::filesystem::path& path) {
    const Report report(path);
    SoundBank bank;
    // Set before the first early return, so those paths also hand back rows with their keys filled
    // in.
    bank.seClips_ = SilentRows<SEClipData>(kSEClipNames);
    bank.bgmClips_ = SilentRows<BGMClipData>(kBGMClipNames);

    engine::AssetResult<std::string> text = engine::ReadAssetFile(path);
    if (!text.Ok()) {
        engine::Log::Warning(text.Error().ToString() + "; the game runs without sound");
        return bank;
    }
    // With exceptions turned off, bad JSON gives a discarded value. That is no object either, so
    // one check covers broken text and a wrong top level.
    const json root = json::parse(text.Value(), nullptr, false);
    if (!root.is_object()) {
        report.File("not a JSON object of \"effects\" and \"music\"; the game runs without sound");
        return bank;
    }

    bank.seClips_ = BuildRows<SEClipData>(
        Section(root, "effects", report), kSEClipNames, "effect", report,
        [](const std::string& name, const json& entry) {
            return Audible(IsPhrase(entry) ? engine::MusicSequencer::Render(name, ReadMusic(entry))
                                           : engine::SoundSynth::Render(name, ReadSynth(entry)));
        });
    // Fetched once and used twice, so a missing section is reported a single time.
    const json& music = Section(root, "music", report);
    bank.bgmClips_ = BuildRows<BGMClipData>(
        music, kBGMClipNames, "music", report,
        [](const std::string& name, const json& entry) -> std::shared_ptr<const engine::AudioClip> {
            if (ShareTarget(entry)) return nullptr;  // filled in once every loop is rendered
            return Audible(engine::MusicSequencer::Render(name, ReadMusic(entry)));
        });
    ShareLoops(bank.bgmClips_, music, report);
    return bank;
}

// True when each clip that exists was written. Silent rows are skipped and do not count as
// failures.
bool SoundBank::WriteWavs(const std::filesystem::path& dir) const {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(dir, error);
    if (error) {
        engine::Log::Warning(dir.string() + ": cannot make the folder: " + error.message());
        return false;
    }
    bool written = true;
    auto write = [&](std::string_view prefix, std::string_view key, const engine::AudioClip* clip) {
        if (!clip) return;
        const std::filesystem::path file = dir / (std::string(prefix) + std::string(key) + ".wav");
        // Write stands to the left of && so that it still runs after an earlier failure. One file
        // that fails does not stop the rest, but the result stays false.
        written =
            engine::WavFile::Write(file.string(), clip->samples(), engine::AudioClip::kSampleRate) && written;
    };
    // The prefixes keep the two kinds apart in one folder, as in se_GetGem.wav and bgm_Title.wav.
    // A shared loop is written once under each key that uses it.
    for (const SEClipData& row : seClips_)
        write("se_", KeyName(row.key), row.soundFile.get());
    for (const BGMClipData& row : bgmClips_)
        write("bgm_", KeyName(row.key), row.soundFile.get());
    return written;
}
