// Effects on their pools, music on its source, and what a sound table may lack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"
#include "support/ToneClip.h"

namespace {

constexpr float kFrame = 0.1f;
const std::string kNoSoundFile = "SoundFileが設定されていません";

using Clip = std::shared_ptr<const engine::AudioClip>;

// A sound whose level tells how far into it the playback is: 0 at the start, 1 at the end.
Clip Ramp(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(i) / static_cast<float>(samples.size());
    return std::make_shared<const engine::AudioClip>(name, std::move(samples));
}

class SoundManagerTest : public ::testing::Test {
protected:
    // A manager with three ordinary sources, two important ones, the music and the air drop's
    // source as children of its object, as the game's scene has them.
    SoundManagerTest() {
        engine::SceneObject& object = scene.CreateObject("SoundManager");
        sound = &object.AddComponent<SoundManager>();
        for (int i = 0; i < 3; ++i)
            sound->SEAudioSourceList.push_back(&Source("SE", object));
        for (int i = 0; i < 2; ++i)
            sound->importantAudioSourceList.push_back(&Source("ImportantSE", object));
        sound->BGMAudioSource = &Source("BGM", object);
        sound->airDropSource = &Source("AirDrop", object);
        sound->airDropSource->pitch = 0.9f;  // the scene's own setting for the call
        sound->pitchLow = 0.8f;
        sound->pitchHi = 1.2f;
        sound->seVolume = 1;
        sound->bgmVolume = 1;
        sound->seClipList = {
            {"", SEClip::KnifeShot, knife}, {"", SEClip::EnemyDamage, hit}, {"", SEClip::LevelUp, levelUp},
            {"", SEClip::GetCoin, coin},    {"", SEClip::AirDrop, horn},
        };
        sound->bgmClipList = {{"", BGMClip::Title, title}, {"", BGMClip::Battle01, battle}};
        scene.FinishLoading();
        scene.Frame(kFrame);
    }

    engine::AudioSource& Source(const std::string& name, engine::SceneObject& parent) {
        return scene.CreateObject(name, &parent).AddComponent<engine::AudioSource>(mixer);
    }

    // The clip sounding on each source of a pool, "" where the source is free.
    static std::vector<std::string> Sounding(const SoundManager::SourceList& pool) {
        std::vector<std::string> names;
        for (const auto& source : pool)
            names.push_back(source->isPlaying() ? source->clip->name() : "");
        return names;
    }

    // The level now coming out of the mixer; with one ramp playing, how far into it we are.
    float MixLevel() { return mixer.RenderOffline(0.001f).front(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }

    Clip knife = ToneClip("knife", 0.1f), hit = ToneClip("hit", 0.1f), levelUp = ToneClip("levelUp", 1.0f);
    Clip coin = ToneClip("coin", 0.3f), horn = Ramp("horn", 2.0f);
    Clip title = ToneClip("title", 4.0f), battle = Ramp("battle", 1.0f);
    engine::AudioMixer mixer;  // outlives the scene
    engine::Scene scene;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, FullOrdinaryPoolDropsSoundsButTheImportantPoolStillPlays) {
    engine::ScriptedRandom draws({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 4; ++i)
        sound->PlaySERandomPitch(SEClip::KnifeShot);
    sound->PlaySERandomPitch(SEClip::EnemyDamage);
    sound->PlayImportantSE(SEClip::LevelUp);
    // A dropped sound draws its pitch too: which sources are free follows the sound device's
    // clock, and the game's draws must not.
    EXPECT_EQ(draws.used(), 5);

    using Names = std::vector<std::string>;
    EXPECT_EQ(Sounding(sound->SEAudioSourceList), (Names{"knife", "knife", "knife"}));
    EXPECT_EQ(Sounding(sound->importantAudioSourceList), (Names{"levelUp", ""}));  // no overflow either way
    EXPECT_FLOAT_EQ(sound->SEAudioSourceList[0]->pitch, 0.8f);

    Frames(2);  // the knives are over, the level-up is not
    sound->PlaySE(SEClip::GetCoin);
    sound->PlayImportantSE(SEClip::GetCoin);
    EXPECT_EQ(Sounding(sound->SEAudioSourceList), (Names{"coin", "", ""}));  // the first free source
    EXPECT_FLOAT_EQ(sound->SEAudioSourceList[0]->pitch, 1.0f);               // no pitch left over
    EXPECT_EQ(Sounding(sound->importantAudioSourceList), (Names{"levelUp", "coin"}));
    EXPECT_EQ(SoundManager::SearchAvailableAudioSource({}), nullptr);
}

TEST_F(SoundManagerTest, RandomPitchIsDrawnForEverySoundWithBothEndsIncluded) {
    const struct {
        float low, hi;
        std::vector<float> draws;
        std::vector<float> pitches;
    } cases[] = {
        {1.3f, 1.3f, {0.0f, 0.5f, 1.0f}, {1.3f, 1.3f, 1.3f}},
        {0.8f, 1.2f, {0.0f, 1.0f, 0.5f}, {0.8f, 1.2f, 1.0f}},
    };
    for (const auto& c : cases) {
        engine::ScriptedRandom draws(c.draws);
        sound->pitchLow = c.low;
        sound->pitchHi = c.hi;
        for (int i = 0; i < 3; ++i)
            sound->PlaySERandomPitch(SEClip::KnifeShot);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(sound->SEAudioSourceList[i]->pitch, c.pitches[i]) << c.low << ".." << c.hi;
            sound->SEAudioSourceList[i]->Stop();
        }
    }
}

TEST_F(SoundManagerTest, SameTrackGoesOnAndStartsFromTheTopAfterAStop) {
    sound->PlayBGM(BGMClip::Battle01);
    Frames(5);
    sound->PlayBGM(BGMClip::Battle01);  // the garlic ends while the battle music still plays
    EXPECT_NEAR(MixLevel(), 0.5f, 0.01f);
    EXPECT_TRUE(sound->BGMAudioSource->loop);

    sound->StopBGM();  // the hero dies
    EXPECT_FALSE(sound->BGMAudioSource->isPlaying());
    sound->PlayBGM(BGMClip::Battle01);
    EXPECT_NEAR(MixLevel(), 0.0f, 0.01f);

    sound->PlayBGM(BGMClip::Title);
    EXPECT_EQ(sound->BGMAudioSource->clip, title);
}

TEST_F(SoundManagerTest, MusicFollowsItsSliderNextFrameWhileEffectsKeepTheirStartVolume) {
    sound->seVolume = 0.5f;
    sound->PlayBGM(BGMClip::Title);
    sound->PlaySE(SEClip::GetCoin);
    sound->bgmVolume = 0.25f;
    sound->seVolume = 0.9f;
    scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(sound->BGMAudioSource->volume, 0.25f);
    EXPECT_TRUE(sound->SEAudioSourceList[0]->isPlaying());
    EXPECT_FLOAT_EQ(sound->SEAudioSourceList[0]->volume, 0.5f);
}

TEST_F(SoundManagerTest, AirDropCallPlaysOnItsOwnSourceAtItsOwnPitchAndStartsOver) {
    sound->seVolume = 0.7f;
    sound->PlayAirDropSound(SEClip::AirDrop);
    EXPECT_EQ(sound->airDropSource->clip, horn);
    EXPECT_FLOAT_EQ(sound->airDropSource->pitch, 0.9f);
    EXPECT_FLOAT_EQ(sound->airDropSource->volume, 0.7f);
    Frames(5);
    sound->PlayAirDropSound(SEClip::AirDrop);  // a second crate lands while the first still calls
    EXPECT_NEAR(MixLevel(), 0.0f, 0.01f);
    EXPECT_TRUE(sound->airDropSource->isPlaying());
}

TEST_F(SoundManagerTest, RowWithoutASoundWarnsAndEndsTheCall) {
    sound->seClipList = {
        {"not made yet", SEClip::EnemyDamage, nullptr},
        {"", SEClip::GetCoin, coin},
        {"a second hit, never reached", SEClip::EnemyDamage, hit},
        {"", SEClip::AirDrop, horn},
    };
    sound->bgmClipList = {{"not made yet", BGMClip::Title, nullptr}};
    engine::LogCapture log;

    sound->PlaySE(SEClip::GetCoin);
    EXPECT_TRUE(log.lines().empty());
    sound->PlaySE(SEClip::EnemyDamage);
    EXPECT_EQ(Sounding(sound->SEAudioSourceList), (std::vector<std::string>{"coin", "", ""}));
    EXPECT_TRUE(log.Contains(kNoSoundFile, engine::LogLevel::Warning));

    sound->PlayAirDropSound(SEClip::AirDrop);  // the first row, whatever its key, ends the call
    EXPECT_FALSE(sound->airDropSource->isPlaying());
    EXPECT_EQ(log.Count(kNoSoundFile), 2);

    sound->PlayBGM(BGMClip::Title);  // music logs a plain line, not a warning
    EXPECT_FALSE(sound->BGMAudioSource->isPlaying());
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[2].level, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[2].text, kNoSoundFile);
}

TEST_F(SoundManagerTest, EveryRowOfAKeyPlaysAndAKeyWithoutRowsIsQuiet) {
    sound->seClipList.push_back({"a brighter coin", SEClip::GetCoin, ToneClip("coin2", 0.3f)});
    engine::LogCapture log;

    sound->PlaySE(SEClip::GetCoin);
    EXPECT_EQ(Sounding(sound->SEAudioSourceList), (std::vector<std::string>{"coin", "coin2", ""}));

    sound->PlaySE(SEClip::PowerUp);
    sound->PlayImportantSE(SEClip::PowerUp);
    sound->PlayAirDropSound(SEClip::PowerUp);
    sound->PlayBGM(BGMClip::GameOver);
    EXPECT_EQ(Sounding(sound->SEAudioSourceList), (std::vector<std::string>{"coin", "coin2", ""}));
    EXPECT_EQ(Sounding(sound->importantAudioSourceList), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(sound->airDropSource->isPlaying());
    EXPECT_FALSE(sound->BGMAudioSource->isPlaying());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
