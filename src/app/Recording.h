#pragma once
// A recorded session: what it started from and, frame by frame, the inputs the game received at
// its input boundary (the window's events as the event pump hands them out, and every call into
// the UI's pointer entry points, whoever made it). The file is text, one record a line:
//
//   gemfield-vigil-recording 1
//   seed 42
//   ads fill                  ("ads -": as the scene says)
//   switches 0 0              no damage, debug mode
//   viewport X Y W H          the UI's viewport, in output pixels
//   save N                    then the N bytes of the save file the session started from and a
//                             newline ("save -": it started from none)
//   f DT                      a frame and its step in seconds; the frame's inputs follow it
//   p SLOT CALL POINTER X Y   a pointer call: down, drag, up or cancel, by the mouse or a finger
//                             (the UI's pointer id), at output pixels
//   e SLOT EVENT A B C        a window event: key-down SCANCODE KEY REPEAT, pad-axis PAD AXIS VALUE, ...
//   end FRAMES HASH           the session ended after FRAMES frames in the state HASH
//   crashed                   or: the session died after its last frame
//
// SLOT is "a" for an input that arrived with the window's events, before the frame, and "b" for
// one made during the frame, where the bot plays. Floats are written as the hex of their bits so
// that a replay steps and presses exactly as the session did.

#include <SDL_events.h>

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/ui/UiSystem.h"

inline constexpr int kRecordingVersion = 1;

enum class InputSlot : char { Arrival = 'a', Frame = 'b' };

struct RecordedInput {
    InputSlot slot = InputSlot::Arrival;
    bool pointer = false;
    engine::PointerCall call = engine::PointerCall::Down;  // pointer inputs
    long long pointerId = engine::UiSystem::kMouse;
    engine::Vec2 at{};
    SDL_Event event{};  // window events
};

struct RecordedFrame {
    float dt = 0;
    std::vector<RecordedInput> inputs;
};

struct RecordingStart {
    std::uint64_t seed = 1;
    std::string adsMode;  // empty: as the scene says
    bool noDamage = false;
    bool debugMode = false;
    engine::RectF viewport{0, 0, 1080, 1920};
    std::optional<std::string> save;  // the save file's bytes; none: no save file
};

struct Recording {
    RecordingStart start;
    std::vector<RecordedFrame> frames;
    std::string endHash;   // empty when it crashed
    bool crashed = false;  // the session died after its last frame
};

// The lines of the start, ending with a newline.
std::string FormatStart(const RecordingStart& start);
// One frame's lines.
std::string FormatFrame(const RecordedFrame& frame);
std::string FormatEnd(std::size_t frames, const std::string& hash);
inline constexpr const char* kCrashedLine = "crashed\n";

// The window events a recording keeps: the others change nothing in the game.
bool IsRecordedEvent(const SDL_Event& event);

// The recording, or a plain message saying why the text is not one.
std::variant<Recording, std::string> ParseRecording(std::istream& in);
