/*
 * Carries a session from launch options to exit status. PrepareReplay overwrites the options
 * before the scene is built, Begin moves the loaded replay into the hooks and adds the monkey,
 * invariants and recorder, and Finish closes the recording and compares state hashes. A replay's
 * save lives in a scratch folder that lasts as long as this object.
 */
#include "app/SessionLaunch.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#include "app/RunReport.h"
#include "engine/render/Renderer.h"
#include "engine/save/SaveFiles.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "meta/SaveManager.h"
#include "results/ResultManager.h"

namespace {

// A new folder of our own under the system's temporary folder; empty when none could be made.
std::filesystem::path MakeScratchFolder() {
    // mkdtemp writes the real name over the six X's in place, so the pattern must be a writable
    // string and is the folder's path afterwards. A failed lookup of the temporary folder is
    // caught first, before mkdtemp could run on a relative path.
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "gemfield-vigil-replay-XXXXXX").string();
    if (error || !mkdtemp(pattern.data())) return {};
    return pattern;
}

// The bytes of the save file the session starts from, if there is one it can load.
std::optional<std::string> StartingSave() {
    // Without a store or a readable file the recording simply starts with no save.
    if (!SaveManager::Inst || !SaveManager::Inst->store) return std::nullopt;
    engine::FileRead read =
        engine::ReadRegularFile(SaveManager::Inst->store->FilePath(), engine::SaveStore::kMaxFileBytes);
    if (read.status != engine::FileRead::Status::Read) return std::nullopt;
    return std::move(read.text);
}

}  // namespace

// The callback set in Begin captures this object, so it is cleared before the object goes. Errors
// while removing the folder are ignored, since a destructor has nobody to tell.
SessionLaunch::~SessionLaunch() {
    if (ResultManager::Inst) ResultManager::Inst->screen.onSaveReplay = nullptr;
    std::error_code ignored;
    if (!replayFolder_.empty()) std::filesystem::remove_all(replayFolder_, ignored);
}

// Without a replay path the options stay untouched. After a message they may be partly
// overwritten, so the caller should not go on with them.
std::optional<std::string> SessionLaunch::PrepareReplay(LaunchOptions& options) {
    if (options.replayPath.empty()) return std::nullopt;
    std::variant<Replayer, std::string> loaded = Replayer::Load(options.replayPath);
    if (auto* message = std::get_if<std::string>(&loaded)) return *message;
    loaded_.emplace(std::move(std::get<Replayer>(loaded)));
    const RecordingStart& start = loaded_->recording().start;
    options.seed = start.seed;
    options.adsMode = start.adsMode;
    options.noDamage = start.noDamage;
    options.debugMode = start.debugMode;
    replayFolder_ = MakeScratchFolder();
    if (replayFolder_.empty()) return std::string("no folder could be made for the replay's save");
    // Replaces any folder the user gave, so the replayed session saves into the scratch folder and
    // not over the player's progress.
    options.saveDir = replayFolder_.string();
    if (start.save) {
        std::ofstream out(engine::SaveStore(replayFolder_).FilePath(), std::ios::binary);
        out << *start.save;
        // Flushing here brings a write error to light; left to the stream's destructor it would
        // pass unnoticed.
        if (!out.flush()) return std::string("the replay's save could not be written");
    }
    return std::nullopt;
}

void SessionLaunch::Begin(const LaunchOptions& options, engine::Scene& scene) {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    if (loaded_) {
        // The UI is laid out on the recorded screen, whatever the window's size, so that every
        // press lands where it was made; a window or a page shows that screen scaled to fit.
        const engine::RectF& recorded = loaded_->recording().start.viewport;
        if (engine::Renderer* renderer = ui.renderer())
            renderer->ShowAs(recorded);
        else
            ui.SetViewport(recorded);
        // Moving from an optional does not empty it: loaded_ still tests true, but its replayer
        // has been moved from and must not be read again.
        session_.replayer = std::move(loaded_);
    }
    if (options.monkeyPresses > 0) session_.monkey.emplace(options.seed, options.monkeyPresses);
    recordPath_ = options.recordPath;
    // A monkey with seed 7 and no path of its own records to "monkey-7.rec", which Finish removes
    // if all went well. A path the user gave is kept.
    if (recordPath_.empty() && session_.monkey) {
        recordPath_ = "monkey-" + std::to_string(options.seed) + ".rec";
        keepRecording_ = false;
    }
    if (session_.replayer || session_.monkey || options.autoplay) session_.invariants.emplace();
    // Built after the replay's viewport is applied, so that the recording notes the screen really
    // used, and before the first frame, so that the save is the one the session started from.
    const RecordingStart start{options.seed,     options.adsMode, options.noDamage,
                               options.debugMode, ui.viewport(),   StartingSave()};
    if (!recordPath_.empty()) {
        session_.recorder = Recorder::Open(recordPath_, start, ui);
        // The session goes on without its recorder; Finish turns the flag into a non-zero status.
        recordFailed_ = !session_.recorder;
    } else if (!options.headless && !session_.replayer) {
        // A window's session can be saved as a replay from the result screen.
        session_.recorder = Recorder::InMemory(start, ui);
    }
    // A person's session only: the monkey's presses and a replay's save nothing.
    if (session_.recorder && !options.headless && !session_.monkey && ResultManager::Inst)
        ResultManager::Inst->screen.onSaveReplay = [this] { session_.AskReplay(); };
    session_.runLimit = options.runs;
    active_ = session_.replayer || session_.monkey || session_.invariants || session_.recorder ||
              session_.runLimit > 0;
}

// The same hash closes the recording and is compared with the replay's, so it is taken once, up
// front. A broken invariant outranks the other failures and returns 3.
int SessionLaunch::Finish(const engine::Scene& scene) {
    const std::string hash = StateHash(scene);
    int code = recordFailed_ ? 1 : 0;
    // Finished even after a broken invariant, so the file is closed before the warning names it.
    if (session_.recorder && !session_.recorder->Finish(hash)) code = 1;
    if (!session_.failure().empty()) {
        engine::Log::Warning("invariant broken: " + session_.failure());
        if (session_.recorder)
            engine::Log::Warning("the recording " + recordPath_ + " replays it (--replay)");
        return 3;
    }
    if (code == 0 && session_.recorder && !keepRecording_) {
        std::error_code ignored;
        std::filesystem::remove(recordPath_, ignored);
    }
    if (session_.monkey)
        engine::Log::Info("the monkey pressed " + std::to_string(session_.monkey->presses()) +
                          " times; every invariant held");
    // Only a replay played to its end, of a session that did not crash, is compared by hash; a
    // replay stopped halfway keeps the code found so far.
    if (const Replayer* replay = session_.replayer ? &*session_.replayer : nullptr) {
        const Recording& recorded = replay->recording();
        if (!replay->finished()) {
            // The viewer closed the window before the end: nothing to compare.
            engine::Log::Info("the replay was stopped at frame " + std::to_string(replay->frame()) + " of " +
                              std::to_string(recorded.frames.size()));
        } else if (recorded.crashed) {
            engine::Log::Info("replayed the " + std::to_string(recorded.frames.size()) +
                              " frames before the recorded session died");
        } else if (recorded.endHash != hash) {
            engine::Log::Warning("the replay ended in state " + hash + ", the recorded session in " +
                                 recorded.endHash);
            return 1;
        } else {
            engine::Log::Info("the replay ended in the recorded state " + hash);
        }
    }
    return code;
}
