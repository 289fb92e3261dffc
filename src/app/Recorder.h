#pragma once
// Writes a session's recording while it is played (the format is in Recording.h): it listens at
// the event pump and at the UI's pointer entry points, and writes each frame once it is over, so
// that a session that dies leaves every frame up to its death. A crash (a sanitizer's report, a
// fatal signal) ends the file with "crashed" after the frame it died in.
//
//   auto recorder = Recorder::Open("session.rec", start, ui);   // null, with a warning, if it cannot
//   ... each frame: window events, then recorder->EnterFrame(dt), the frame, recorder->EndFrame()
//   recorder->Finish(stateHash);
//
// It also keeps what it wrote in memory, up to kMostKeptBytes, so that the session can be saved
// as a replay while it goes on (SoFar). Recorder::InMemory records into memory alone.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/Recording.h"

namespace engine {
class UiSystem;
}

class Recorder {
public:
    static std::unique_ptr<Recorder> Open(const std::string& path, const RecordingStart& start,
                                          engine::UiSystem& ui);
    // About four hours of play with a finger moving on every frame (56 bytes a frame at 60 a second).
    static constexpr std::size_t kMostKeptBytes = std::size_t{48} << 20;
    static std::unique_ptr<Recorder> InMemory(const RecordingStart& start, engine::UiSystem& ui,
                                              std::size_t keepAtMost = kMostKeptBytes);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The window's events are in; what follows is made during the frame, which steps dt.
    void EnterFrame(float dt);
    void EndFrame();
    // The session is over in this state; false when the file could not be written whole.
    bool Finish(const std::string& stateHash);
    // The session dies: the frame it died in and "crashed" end the file. Also when the recorder
    // goes without Finish.
    void Abandon();

    const std::string& path() const { return path_; }
    // Between frames: the recording up to the last frame, ended as if the session ended there in
    // `stateHash` (the state after that frame). Nothing once the session outgrew what is kept.
    std::optional<std::string> SoFar(const std::string& stateHash) const;

private:
    Recorder(std::FILE* file, std::string path, engine::UiSystem& ui);
    void Add(RecordedInput input);
    // Writes `text` on, into the file and its checksum.
    void Put(const std::string& text);
    void WritePending();
    void Detach();
    static void OnCrash();

    std::FILE* file_;  // null: in memory alone
    std::string path_;
    std::string kept_;         // every byte written so far, while it fits
    std::size_t keepAtMost_ = kMostKeptBytes;
    bool keptWhole_ = true;
    engine::UiSystem& ui_;
    RecordedFrame frame_;
    InputSlot slot_ = InputSlot::Arrival;
    std::size_t frames_ = 0;
    std::uint64_t sum_ = kChecksumStart;  // of every byte written so far
    bool inFrame_ = false;
    bool failed_ = false;
    bool attached_ = true;  // listening at the pump and the UI
};
