// "Save replay" in the middle of a session: the recording so far ends cleanly after a whole frame,
// replays to the state the session was in then, and goes to a new file each time, never over one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/Recorder.h"
#include "app/ReplayShare.h"
#include "app/Replayer.h"
#include "app/RunReport.h"
#include "engine/app/SplashScreen.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "assembly/GameScene.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr std::uint64_t kSeed = 11;

struct Game {
    engine::Scene scene;
    engine::UiSystem& ui = scene.System<engine::UiSystem>();

    Game() {
        engine::Random::Seed(kSeed);
        engine::SplashScreen::Start(0);
        BuildGameScene(scene, GAME_ASSET_DIR);
        scene.FinishLoading();
    }
    // One frame as the loops run it: the step, then the layout drawing does.
    void Frame() {
        engine::SplashScreen::Advance(kStep);
        scene.Frame(kStep);
        ui.Layout();
    }
};

// Presses here and there through the title and into a run, recorded; the recording so far after
// `frames` frames, and the state then.
std::pair<std::string, std::string> PlayAndSave(int frames) {
    Game game;
    RecordingStart start;
    start.seed = kSeed;
    start.viewport = game.ui.viewport();
    auto recorder = Recorder::InMemory(start, game.ui);
    for (int i = 0; i < frames; ++i) {
        recorder->EnterFrame(kStep);
        if (i % 40 == 20) {
            const engine::Vec2 at{540.0f + static_cast<float>(i % 7) * 30, 1200.0f - static_cast<float>(i % 5) * 150};
            game.ui.PointerDown(at);
            game.ui.PointerUp(at);
        }
        game.Frame();
        recorder->EndFrame();
    }
    const std::string hash = StateHash(game.scene);
    std::optional<std::string> text = recorder->SoFar(hash);
    EXPECT_TRUE(text);
    // The session goes on after the save; the saved text is not touched by it.
    for (int i = 0; i < 30; ++i) {
        recorder->EnterFrame(kStep);
        game.Frame();
        recorder->EndFrame();
    }
    return {text.value_or(""), hash};
}

TEST(SavedReplay, ReplaysToTheStateOfTheFrameItWasSavedAfter) {
    const auto [text, hash] = PlayAndSave(400);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "saved-replay-test";
    std::filesystem::remove_all(folder);
    const std::optional<std::filesystem::path> first = WriteNewReplayFile(folder, text, 1'800'000'000);
    const std::optional<std::filesystem::path> second = WriteNewReplayFile(folder, text, 1'800'000'000);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second) << "a second save at the same second overwrote the first";
    EXPECT_TRUE(first->filename().string().starts_with("replay-20"));
    EXPECT_EQ(second->filename().string(), ReplayFileName(1'800'000'000, 2));

    std::variant<Replayer, std::string> loaded = Replayer::Load(second->string());
    ASSERT_TRUE(std::holds_alternative<Replayer>(loaded)) << std::get<std::string>(loaded);
    Replayer& replay = std::get<Replayer>(loaded);
    EXPECT_EQ(replay.recording().frames.size(), 400u);
    EXPECT_EQ(replay.recording().endHash, hash);
    Game game;
    for (; !replay.finished(); replay.Next()) {
        replay.Arrive(game.ui);
        replay.Act(game.ui);
        game.Frame();
    }
    EXPECT_EQ(StateHash(game.scene), hash);
    std::filesystem::remove_all(folder);
}

TEST(SavedReplay, ASessionBeyondWhatIsKeptSavesNothing) {
    Game game;
    RecordingStart start;
    auto recorder = Recorder::InMemory(start, game.ui, 2000);
    int frames = 0;
    for (; recorder->SoFar("0") && frames < 1000; ++frames) {
        recorder->EnterFrame(kStep);
        game.ui.PointerDown({100, 100});
        game.ui.PointerUp({100, 100});
        game.Frame();
        recorder->EndFrame();
    }
    EXPECT_GT(frames, 2) << "a short session is kept";
    EXPECT_LT(frames, 1000) << "the session outgrew 2000 bytes and was still kept";
    recorder->EnterFrame(kStep);
    game.Frame();
    recorder->EndFrame();
    EXPECT_FALSE(recorder->SoFar("0")) << "kept again after it had been let go";
    EXPECT_EQ(ShareReplay(std::nullopt), "replay too long");
}

TEST(SavedReplay, AFolderThatCannotBeMadeSavesNothing) {
    EXPECT_FALSE(WriteNewReplayFile("/proc/no-such/folder", "text", 0));
}

}  // namespace
