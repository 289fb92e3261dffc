// The game's sounds rendered from their definitions file, and what a broken file does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "assembly/SoundBank.h"

namespace {

// Writes the text into gtest's temporary directory and returns the path. The stream is a
// temporary, so it is flushed and closed at the end of its statement, before a caller can load the
// file. Writing the same name again replaces the old contents, which lets each broken-entry case
// reuse "sounds.json".
std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream(path) << text;
    return path;
}

// Counts lines of exactly the Warning level: each comparison adds 0 or 1, so a line of another
// level does not change the result.
int Warnings(const engine::LogCapture& log) {
    int count = 0;
    for (const engine::LogLine& line : log.lines())
        count += line.level == engine::LogLevel::Warning;
    return count;
}

TEST(SoundBank, TheGamesFileGivesEveryEffectAndEveryPlayedTrackASound) {
    // The capture is made before Load runs, so that warnings raised while loading land in it.
    engine::LogCapture log;
    const SoundBank bank = SoundBank::Load(GAME_ASSET_DIR "/audio/sounds.json");
    EXPECT_EQ(Warnings(log), 0);

    // The count must hold before the loop indexes the rows. An unreadable file gives the same 14
    // rows, so their number does not depend on what the file defines.
    ASSERT_EQ(bank.seClips().size(), 14u);
    for (std::size_t i = 0; i < bank.seClips().size(); ++i) {
        const SEClipData& row = bank.seClips()[i];
        // A row's index equals its enum value. The lookups by static_cast in these tests rely on
        // that order.
        EXPECT_EQ(row.key, static_cast<SEClip>(i));
        // This stops the test on a silent row, because the lines below and the pairwise comparison
        // dereference the clip.
        ASSERT_TRUE(row.soundFile) << "effect " << i;
        EXPECT_GT(row.soundFile->sampleCount(), 0u) << "effect " << i;
        EXPECT_LE(row.soundFile->length(), 2.0f) << "effect " << i << " would hold a pool source too long";
        EXPECT_FALSE(row.description.empty()) << "effect " << i;
    }
    ASSERT_EQ(bank.bgmClips().size(), 9u);
    std::vector<const engine::AudioClip*> played;
    // Of the nine tracks only these three are checked for a sound here.
    for (BGMClip key : {BGMClip::Title, BGMClip::Battle01, BGMClip::Invincible}) {
        const BGMClipData& row = bank.bgmClips()[static_cast<std::size_t>(key)];
        EXPECT_EQ(row.key, key);
        ASSERT_TRUE(row.soundFile) << "track " << static_cast<int>(key);
        EXPECT_GE(row.soundFile->length(), 5.0f) << "track " << static_cast<int>(key);
        played.push_back(row.soundFile.get());
    }

    // No two effects and no two played tracks may sound the same: a copied entry is a mistake.
    auto expectDistinct = [](const std::vector<const engine::AudioClip*>& clips) {
        // j starts after i, so each pair is compared once and no clip meets itself: 14 effects
        // make 91 pairs. The pointers are borrowed from the bank, which outlives both calls.
        for (std::size_t i = 0; i < clips.size(); ++i) {
            for (std::size_t j = i + 1; j < clips.size(); ++j)
                EXPECT_NE(clips[i]->samples(), clips[j]->samples())
                    << clips[i]->name() << " " << clips[j]->name();
        }
    };
    std::vector<const engine::AudioClip*> effects;
    for (const SEClipData& row : bank.seClips())
        effects.push_back(row.soundFile.get());
    expectDistinct(effects);
    expectDistinct(played);
}

TEST(SoundBank, ABrokenEntryWarnsAndLeavesOnlyItsRowSilent) {
    const struct {
        const char* what;
        const char* music;  // the "music" section; Title is fine throughout
        // Whether Battle01 ends up with a clip. Sharing goes one step only: "sameAs" naming Title
        // works, but naming Battle02, which itself shares Title, leaves Battle01 silent.
        bool battleSounds;
    } cases[] = {
        {"a loop", R"("Battle01": {"bars": 1, "voices": [{"notes": "C4"}]})", true},
        {"a shared loop", R"("Battle01": {"sameAs": "Title"})", true},
        {"no entry", "", false},
        {"a wrong type", R"("Battle01": {"bars": "many", "voices": []})", false},
        {"a fraction of a bar", R"("Battle01": {"bars": 1.5, "voices": []})", false},
        {"an unknown field", R"("Battle01": {"tempoo": 120, "voices": []})", false},
        {"an unknown wave", R"("Battle01": {"voices": [{"wave": "Pulse", "notes": "C4"}]})", false},
        {"an impossible loop", R"("Battle01": {"bars": 0, "voices": []})", false},
        {"not an object", R"("Battle01": 7)", false},
        {"sharing an unknown key", R"("Battle01": {"sameAs": "Battle99"})", false},
        {"sharing a shared loop", R"("Battle02": {"sameAs": "Title"}, "Battle01": {"sameAs": "Battle02"})",
         false},
        {"more beside sameAs", R"("Battle01": {"sameAs": "Title", "tempo": 90})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string music = std::string(R"({"bars": 1, "voices": [{"notes": "C4 E4"}]})");
        // The extra entries are spliced in after Title, with a comma only when there are some.
        // With an empty string the section holds Title alone, and the text is still valid JSON.
        const std::string text =
            std::string(
                R"({"effects": {"GetGem": {"sustain": 0.1}, "KnifeShot": {"attack": 0, "sustain": 0, "decay": 0}},)") +
            R"("music": {"Title": )" + music + (*c.music ? ", " : "") + c.music + "}}";
        engine::LogCapture log;
        const SoundBank bank = SoundBank::Load(WriteFile("sounds.json", text));
        // GetGem and Title are sound in every case, so these checks show that a bad neighbour does
        // not stop the rest from loading.
        EXPECT_TRUE(bank.seClips()[static_cast<std::size_t>(SEClip::GetGem)].soundFile);
        EXPECT_FALSE(bank.seClips()[static_cast<std::size_t>(SEClip::KnifeShot)].soundFile);  // no length
        EXPECT_TRUE(bank.bgmClips()[static_cast<std::size_t>(BGMClip::Title)].soundFile);
        // The cast turns the clip handle into a plain bool that can be compared with the expected
        // flag.
        EXPECT_EQ(static_cast<bool>(bank.bgmClips()[static_cast<std::size_t>(BGMClip::Battle01)].soundFile),
                  c.battleSounds);
        // A warning is due even in the first two cases, where Battle01 loads: KnifeShot, with all
        // its times at zero, is in every text.
        EXPECT_GT(Warnings(log), 0);
    }
}

TEST(SoundBank, AnUnreadableFileLeavesEveryRowSilent) {
    // Three failures: no file at all, JSON cut off in the middle, and valid JSON whose root is a
    // list instead of an object.
    for (const auto& path : {std::filesystem::path(testing::TempDir()) / "no-such-sounds.json",
                             WriteFile("broken.json", "{\"effects\": {"), WriteFile("list.json", "[1, 2]")}) {
        engine::LogCapture log;
        const SoundBank bank = SoundBank::Load(path);
        // One warning stands for the whole file; the silent rows add none of their own.
        EXPECT_EQ(Warnings(log), 1) << path;
        ASSERT_EQ(bank.seClips().size(), 14u);
        ASSERT_EQ(bank.bgmClips().size(), 9u);
        for (const SEClipData& row : bank.seClips())
            EXPECT_FALSE(row.soundFile);
        for (const BGMClipData& row : bank.bgmClips())
            EXPECT_FALSE(row.soundFile);
        // Index 8 is the last track, so the keys are filled in even when nothing could be read.
        EXPECT_EQ(bank.bgmClips()[8].key, BGMClip::ResultGetCoin);
    }
}

TEST(SoundBank, WritesAWavForEveryRowWithASound) {
    engine::LogCapture log;
    const SoundBank bank = SoundBank::Load(WriteFile(
        "two-sounds.json",
        R"({"effects": {"GetCoin": {}}, "music": {"Title": {"bars": 1, "voices": [{"notes": "C4"}]}}})"));
    // Two levels deep, so WriteWavs may have to create the parent directory as well.
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "sound-wavs" / "nested";
    // Files left by an earlier run would upset the count below. Removing a path that does not
    // exist does nothing.
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(bank.WriteWavs(dir));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++files;
        // A plain PCM WAV header takes 44 bytes, so a larger file also holds samples.
        EXPECT_GT(entry.file_size(), 44u) << entry.path();
    }
    // One effect and one track have a sound; silent rows leave no file behind.
    EXPECT_EQ(files, 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "se_GetCoin.wav"));
    EXPECT_TRUE(std::filesystem::exists(dir / "bgm_Title.wav"));
}

}  // namespace
