#pragma once
// Plays a recording back through the entry points the session's inputs reached: the window's
// events through the event pump, the pointer calls into the UI, each frame on its recorded step
// and in its recorded place (before the frame, or during it where the bot plays). Pointer
// positions are the recorded ones: a replay lays its UI out on the recorded screen (SessionLaunch).
//
//   auto loaded = Replayer::Load("session.rec");   // a Replayer, or the message saying why not
//   replayer.Arrive(ui); ... replayer.Act(ui); scene.Frame(replayer.step()); replayer.Next();

#include <string>
#include <variant>

#include "app/Recording.h"

namespace engine {
class UiSystem;
}

class Replayer {
public:
    static std::variant<Replayer, std::string> Load(const std::string& path);

    const Recording& recording() const { return recording_; }
    bool finished() const { return frame_ >= recording_.frames.size(); }
    std::size_t frame() const { return frame_; }
    float step() const { return recording_.frames[frame_].dt; }

    // The current frame's inputs that came with the window's events.
    void Arrive(engine::UiSystem& ui) const { Play(ui, InputSlot::Arrival); }
    // Those made during the frame.
    void Act(engine::UiSystem& ui) const { Play(ui, InputSlot::Frame); }
    void Next() { ++frame_; }

private:
    explicit Replayer(Recording recording) : recording_(std::move(recording)) {}
    void Play(engine::UiSystem& ui, InputSlot slot) const;

    Recording recording_;
    std::size_t frame_ = 0;
};
