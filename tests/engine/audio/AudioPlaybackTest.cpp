// The mixer's voices and the audio source component, in silent mode (no device): sounds run on
// the frame clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Checks when sounds start, end, restart and lose their voice, both on the mixer directly and
// through audio sources. Advance moves the playing voices on by a time step, while RenderOffline
// returns the mixed samples and moves the voices on as well, so a test can follow either time or
// level. A mixer has a fixed number of voices; several tests make it very small, so that a voice
// which was not released shows up as a later Play that stays silent. Sources are built on a mixer,
// which is therefore declared before them.
constexpr float kFrame = 1.0f / 60.0f;

// Every sample has the same level, so the rendered output directly shows the volume in effect,
// wherever in the clip it is read.
std::shared_ptr<const AudioClip> Constant(float seconds, float level = 1.0f) {
    return std::make_shared<const AudioClip>(
        "constant", std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), level));
}

// Frames of 1/60 s until the voice stops, counting the frame on which it does.
int FramesUntilSilent(AudioMixer& mixer, VoiceId voice) {
    int frames = 0;
    // The limit turns a voice that never ends into a wrong count instead of a hang. A voice that
    // was never playing gives 0.
    while (mixer.isPlaying(voice) && frames < 1000) {
        mixer.Advance(kFrame);
        ++frames;
    }
    return frames;
}

TEST(AudioMixer, OneShotEndsAfterItsLengthOverPitch) {
    // The sound stops on the first frame at or past its end, so each count is rounded up: 0.51 s
    // at pitch 2 is 15.3 frames, hence 16.
    const struct {
        float pitch;
        int frames;
    } cases[] = {{1, 31}, {2, 16}, {0.5f, 62}, {1.5f, 21}};  // 0.51 s of sound: 30.6, 15.3, 61.2, 20.4
    for (const auto& c : cases) {
        AudioMixer mixer;
        EXPECT_EQ(FramesUntilSilent(mixer, mixer.Play(Constant(0.51f), {.pitch = c.pitch})), c.frames)
            << "pitch " << c.pitch;
    }
}

TEST(AudioMixer, LoopPlaysOnUntilStopped) {
    AudioMixer mixer;
    const VoiceId voice = mixer.Play(Constant(0.1f), {.loop = true});
    // Ten seconds, a hundred times the length of the clip.
    for (int i = 0; i < 600; ++i)
        mixer.Advance(kFrame);
    EXPECT_TRUE(mixer.isPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.isPlaying(voice));
    mixer.Stop(voice);  // twice is harmless
}

TEST(AudioMixer, FullVoicesDropNewSoundsAndOldIdsStayDead) {
    AudioMixer mixer(2);
    const VoiceId shortOne = mixer.Play(Constant(0.1f), {});
    const VoiceId longOne = mixer.Play(Constant(1.0f), {});
    EXPECT_TRUE(mixer.isPlaying(shortOne));
    EXPECT_TRUE(mixer.isPlaying(longOne));
    EXPECT_FALSE(mixer.isPlaying(mixer.Play(Constant(1.0f), {})));  // no free voice: dropped

    // Long enough to end the 0.1 s sound but not the 1 s one, so exactly one voice comes free.
    mixer.Advance(0.2f);
    const VoiceId next = mixer.Play(Constant(1.0f), {});  // takes the slot the short one freed
    EXPECT_TRUE(mixer.isPlaying(next));
    EXPECT_FALSE(mixer.isPlaying(shortOne));
    mixer.Stop(shortOne);  // an ended sound's id does not reach the sound now in its slot
    EXPECT_TRUE(mixer.isPlaying(next));

    EXPECT_FALSE(mixer.isPlaying(VoiceId{}));
    // Frees a voice first, so the two sounds below are refused for their missing or empty clip and
    // not for lack of room.
    mixer.Stop(longOne);
    EXPECT_FALSE(mixer.isPlaying(mixer.Play(nullptr, {})));
    EXPECT_FALSE(mixer.isPlaying(
        mixer.Play(std::make_shared<const AudioClip>("empty", std::vector<float>{}), {.loop = true})));
}

TEST(AudioMixer, RenderOfflineResamplesScalesAndLimitsWithoutClipping) {
    AudioMixer mixer;
    std::vector<float> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 1000.0f;
    const VoiceId voice =
        mixer.Play(std::make_shared<const AudioClip>("ramp", ramp), {.volume = 0.5f, .pitch = 0.5f});
    const std::vector<float> out = mixer.RenderOffline(0.1f);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1], 0.5f * 0.0005f);  // halfway between the first two samples
    EXPECT_FLOAT_EQ(out[1001], 0.5f * 0.5005f);
    EXPECT_FLOAT_EQ(out[2000], 0.0f);  // half speed: 1000 samples last 2000
    EXPECT_FALSE(mixer.isPlaying(voice));

    // Two sounds summing past full scale: the mix is turned down to just under it, not cut flat,
    // and once they are over a quieter sound comes back to its own level.
    const VoiceId loud = mixer.Play(Constant(1.0f, 0.8f), {});
    mixer.Play(Constant(1.0f, 0.8f), {});
    EXPECT_FLOAT_EQ(mixer.RenderOffline(0.01f).back(), AudioMixer::kLimiterCeiling);
    mixer.RenderOffline(1.0f);
    EXPECT_FALSE(mixer.isPlaying(loud));
    mixer.Play(Constant(1.0f, 0.5f), {});
    EXPECT_LT(mixer.RenderOffline(0.01f).front(), 0.5f);  // still turned down
    EXPECT_FLOAT_EQ(mixer.RenderOffline(10 * AudioMixer::kLimiterRelease).back(), 0.5f);
}

TEST(AudioMixer, DeviceOrNotTheFrameClockRunsAfterClose) {
    AudioMixer mixer;
    LogCapture log;
    // Whether a device opens depends on the machine, so both outcomes pass, with at most one log
    // line.
    const bool opened = mixer.OpenDevice();
    EXPECT_EQ(mixer.isDeviceOpen(), opened);
    EXPECT_LE(log.lines().size(), 1u);
    mixer.Play(Constant(0.5f), {.loop = true});
    mixer.CloseDevice();
    EXPECT_FALSE(mixer.isDeviceOpen());
    // 0.11 s is 6.6 frames, so the sound ends on the seventh. It gets a voice although the loop
    // above still holds one.
    EXPECT_EQ(FramesUntilSilent(mixer, mixer.Play(Constant(0.11f), {})), 7);
}

TEST(AudioSource, PlayRestartsStopEndsAndVolumeReachesThePlayingSound) {
    AudioMixer mixer;
    AudioSource source(mixer);
    source.clip = Constant(0.5f, 0.8f);
    source.Play();
    mixer.Advance(0.4f);
    source.Play();  // from the start again
    mixer.Advance(0.4f);
    EXPECT_TRUE(source.isPlaying());
    mixer.Advance(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    EXPECT_FLOAT_EQ(mixer.RenderOffline(0.01f).back(), 0.8f);
    source.volume = 0.25f;  // the music slider moves
    mixer.Advance(kFrame);
    EXPECT_FLOAT_EQ(mixer.RenderOffline(0.01f).back(), 0.2f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(mixer.RenderOffline(0.01f).back(), 0.0f);
}

TEST(AudioSource, PoolFillsAndFrees) {
    AudioMixer mixer(3);
    std::vector<std::unique_ptr<AudioSource>> pool;
    // The clips last 0.2, 0.4, 0.6 and 0.8 s, so they end one after another.
    for (int i = 0; i < 4; ++i) {
        pool.push_back(std::make_unique<AudioSource>(mixer));
        pool.back()->clip = Constant(0.2f * static_cast<float>(i + 1));
    }
    // Gives the first source that is not playing, or null when all are busy.
    auto firstFree = [&]() -> AudioSource* {
        for (auto& s : pool)
            if (!s->isPlaying()) return s.get();
        return nullptr;
    };
    // Each Play makes its source busy, so the next search moves on to the following one.
    for (int i = 0; i < 3; ++i)
        firstFree()->Play();
    pool[3]->Play();  // more sources than voices: this one stays silent
    EXPECT_FALSE(pool[3]->isPlaying());
    // The silent fourth source would count as free, so it has to go before the pool can be called
    // full.
    pool.pop_back();
    EXPECT_EQ(firstFree(), nullptr);

    mixer.Advance(0.3f);  // the first, shortest sound is over
    EXPECT_EQ(firstFree(), pool[0].get());
    pool[0]->pitch = 2;
    pool[0]->Play();
    pool[1]->pitch = 4;  // a sound already playing speeds up too
    // The first source plays 0.1 s of its 0.2 s clip in this time; the 0.06 s step further down
    // takes it past the end.
    mixer.Advance(0.05f);
    EXPECT_FALSE(pool[1]->isPlaying());  // its last 0.1 s of sound took 0.025 s
    EXPECT_TRUE(pool[0]->isPlaying());
    mixer.Advance(0.06f);
    EXPECT_FALSE(pool[0]->isPlaying());  // 0.2 s at twice the speed lasts 0.1 s
    EXPECT_TRUE(pool[2]->isPlaying());
}

TEST(AudioSource, CloneCopiesTheSettingsButNotTheSound) {
    AudioMixer mixer(1);
    AudioSource original(mixer);
    original.clip = Constant(1.0f);
    original.volume = 0.5f;
    original.pitch = 1.5f;
    original.loop = true;
    original.Play();

    {
        std::unique_ptr<Component> copy = original.Clone();
        // A cast to a reference throws if the copy has another type, which fails the test.
        auto& clone = dynamic_cast<AudioSource&>(*copy);
        EXPECT_EQ(clone.clip, original.clip);
        EXPECT_EQ(clone.volume, 0.5f);
        EXPECT_EQ(clone.pitch, 1.5f);
        EXPECT_TRUE(clone.loop);
        EXPECT_FALSE(clone.isPlaying());
        // The clone has no voice of its own, and stopping it must not reach the one the original
        // holds.
        clone.Stop();
        EXPECT_TRUE(original.isPlaying());
    }
    {
        // Frees the mixer's only voice for the scoped source.
        original.Stop();
        AudioSource scoped(mixer);
        scoped.clip = Constant(1.0f);
        scoped.Play();
        EXPECT_TRUE(scoped.isPlaying());
    }  // a removed source takes its sound with it
    mixer.Advance(kFrame);
    // One frame cannot use up the scoped source's 1 s clip, so this sound gets a voice only if
    // destroying that source released it.
    original.Play();
    EXPECT_TRUE(original.isPlaying());
}

TEST(AudioSource, SceneFramesMoveSoundsOnAndDeactivationOrRemovalStopsThem) {
    AudioMixer mixer(1);  // outlives the scene
    Scene scene;
    SceneObject& speaker = scene.CreateObject("speaker");
    auto& source = speaker.AddComponent<AudioSource>(mixer);
    source.clip = Constant(0.51f);
    SceneObject& jingle = scene.CreateTemplate("jingle");
    auto& prototype = jingle.AddComponent<AudioSource>(mixer);
    prototype.clip = source.clip;
    prototype.volume = 0.3f;
    scene.FinishLoading();

    source.Play();
    int frames = 0;
    // Nothing calls Advance here: the scene's frames move the mixer on by themselves.
    for (; source.isPlaying() && frames < 100; ++frames)
        scene.Frame(kFrame);
    EXPECT_EQ(frames, 31);

    // A looping sound has no end of its own, so only the deactivation can have stopped it.
    source.loop = true;
    source.Play();
    speaker.SetActive(false);
    EXPECT_FALSE(source.isPlaying());

    SceneObject& copy = scene.Instantiate(jingle);
    auto& copySource = *copy.GetComponent<AudioSource>();
    EXPECT_EQ(copySource.volume, 0.3f);
    copySource.Play();
    EXPECT_TRUE(copySource.isPlaying());
    scene.Destroy(copy);
    // The copy's 0.51 s clip has barely begun, so the voice comes free through the removal and not
    // because the sound ran out.
    scene.Frame(kFrame);
    speaker.SetActive(true);
    source.Play();  // the one voice is free again
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine
