/*
 * Writes a session's inputs and frame times as text, to a file and to a size-limited copy in
 * memory, under a running checksum. Two listeners gather inputs in frame_; EnterFrame gives that
 * frame its time step, and EndFrame writes it out and empties it. Text goes through Put, which
 * keeps sum_ in step. Finish seals the file with an end line; Abandon seals it with the crash line
 * when the recorder dies unfinished or a fatal signal arrives.
 */
#include "app/Recorder.h"

#include <signal.h>

#include <csignal>
#include <utility>

#include "engine/app/EventPump.h"
#include "engine/scene/Log.h"
#include "engine/ui/UiSystem.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
// Compilers announce sanitizers by macro or through __has_feature; the latter sits in an inner #if
// because a compiler without it could not parse the call.
#define GAME_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define GAME_SANITIZED 1
#endif
#endif
#ifdef GAME_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// The one recorder writing now, for the crash handlers.
Recorder* live = nullptr;

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

// Holds the fatal signals back while the file and its checksum move on together: a signal sent
// from outside between the two would seal the file with a checksum of something else. One that
// comes meanwhile is delivered as soon as they agree again.
class FatalSignalsHeld {
public:
    FatalSignalsHeld() {
        sigset_t fatal;
        sigemptyset(&fatal);
        for (int signal : kFatalSignals)
            sigaddset(&fatal, signal);
        sigprocmask(SIG_BLOCK, &fatal, &before_);
    }
    // Restores the earlier mask instead of unblocking, so that the guard in Put, nested in
    // WritePending's, leaves the signals held until the outer one ends.
    ~FatalSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    FatalSignalsHeld(const FatalSignalsHeld&) = delete;
    FatalSignalsHeld& operator=(const FatalSignalsHeld&) = delete;

private:
    sigset_t before_{};
};

void OnFatalSignal(int signal) {
    // The default action comes back first, so that the raise below ends the process as the signal
    // would have.
    std::signal(signal, SIG_DFL);
    if (live) live->Abandon();
    std::raise(signal);
}
}  // namespace

std::unique_ptr<Recorder> Recorder::Open(const std::string& path, const RecordingStart& start,
                                         engine::UiSystem& ui) {
    // Binary mode, so that the bytes on disk are the ones the checksum was taken over.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        engine::Log::Warning("could not write the recording " + path);
        return nullptr;
    }
    std::unique_ptr<Recorder> recorder(new Recorder(file, path, ui));
    recorder->Put(FormatStart(start));
    return recorder;
}

std::unique_ptr<Recorder> Recorder::InMemory(const RecordingStart& start, engine::UiSystem& ui,
                                             std::size_t keepAtMost) {
    std::unique_ptr<Recorder> recorder(new Recorder(nullptr, "", ui));
    // Set before the first Put, so that the limit covers the start text too.
    recorder->keepAtMost_ = keepAtMost;
    recorder->Put(FormatStart(start));
    return recorder;
}

Recorder::Recorder(std::FILE* file, std::string path, engine::UiSystem& ui)
    : file_(file), path_(std::move(path)), ui_(ui) {
    engine::EventPump::SetListener([this](const engine::WindowEvent& event) {
        RecordedInput input;
        input.event = event;
        Add(input);
    });
    ui_.SetPointerListener([this](engine::PointerCall call, long long pointer, engine::Vec2 at) {
        RecordedInput input;
        input.pointer = true;
        input.call = call;
        input.pointerId = pointer;
        input.at = at;
        Add(input);
    });
    live = this;
#ifdef GAME_SANITIZED
    __sanitizer_set_death_callback(&Recorder::OnCrash);
#endif
    for (int signal : kFatalSignals)
        std::signal(signal, OnFatalSignal);
}

Recorder::~Recorder() {
    Detach();
    Abandon();
}

void Recorder::Detach() {
    // Finish and the destructor both come here; the second call must not remove listeners or
    // handlers installed since.
    if (!attached_) return;
    attached_ = false;
    engine::EventPump::SetListener(nullptr);
    ui_.SetPointerListener(nullptr);
    if (live == this) live = nullptr;
    for (int signal : kFatalSignals)
        std::signal(signal, SIG_DFL);
}

void Recorder::Abandon() {
    if (!file_) return;  // also once finished
    if (live == this) live = nullptr;  // first: a crash inside this must not come back here
    // The frame under way is written too, with the inputs that led up to the crash.
    if (inFrame_) WritePending();
    Put(SealedLine(kCrashedWords, sum_));
    std::fclose(std::exchange(file_, nullptr));
}

void Recorder::OnCrash() {
    if (live) live->Abandon();
}

void Recorder::Add(RecordedInput input) {
    input.slot = slot_;
    frame_.inputs.push_back(input);
}

// Inputs are not cleared here: those that came since the last EndFrame belong to this frame,
// marked Arrival, and later ones are marked Frame.
void Recorder::EnterFrame(float dt) {
    frame_.dt = dt;
    slot_ = InputSlot::Frame;
    inFrame_ = true;
}

void Recorder::Put(const std::string& text) {
    const FatalSignalsHeld held;
    if (file_ && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
    sum_ = Checksum(text, sum_);
    if (!keptWhole_) return;
    // With a limit of 100 and 90 bytes kept, 10 more fit but 20 drop the whole copy for good, as a
    // part would be no recording. The swap frees the memory, which clear() need not do.
    if (kept_.size() + text.size() > keepAtMost_) {
        keptWhole_ = false;
        std::string().swap(kept_);
        return;
    }
    kept_ += text;
}

// The end line goes on a copy only; kept_ and sum_ stay as they are, so recording can go on.
std::optional<std::string> Recorder::SoFar(const std::string& stateHash) const {
    if (!keptWhole_) return std::nullopt;
    return kept_ + SealedLine(FormatEnd(frames_, stateHash), sum_);
}

void Recorder::WritePending() {
    const FatalSignalsHeld held;  // the frame is written once, and counted once
    Put(FormatFrame(frame_));
    if (file_) std::fflush(file_);
    frame_.inputs.clear();
    ++frames_;
    inFrame_ = false;
}

void Recorder::EndFrame() {
    WritePending();
    slot_ = InputSlot::Arrival;
}

bool Recorder::Finish(const std::string& stateHash) {
    Detach();
    if (!file_) return true;
    Put(SealedLine(FormatEnd(frames_, stateHash), sum_));
    // The close is tested first, so it happens even after a failed write, and it reports buffered
    // bytes that could not be written.
    bool written = std::fclose(std::exchange(file_, nullptr)) == 0 && !failed_;
    if (!written) engine::Log::Warning("could not write the whole recording " + path_);
    return written;
}
