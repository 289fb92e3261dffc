#pragma once
// A recorded session: what it started from and, frame by frame, the inputs the game received at
// its input boundary (the window's events as the event pump hands them out, and every call into
// the UI's pointer entry points, whoever made it). The file is text, one record a line:
//
//   gemfield-vigil-recording 2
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
//   end FRAMES HASH SUM       the session ended after FRAMES frames in the state HASH
//   crashed SUM               or: the session died after its last frame
//
// SUM, in hex, is the checksum (64-bit FNV-1a) of every byte of the file before it, the last
// line's words and the space before SUM included: a file changed anywhere is refused.
//
// SLOT is "a" for an input that arrived with the window's events, before the frame, and "b" for
// one made during the frame, where the bot plays. Floats are written as the hex of their bits so
// that a replay steps and presses exactly as the session did.

#include <cstdint>
#include <string_view>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/WindowEvent.h"
#include "engine/scene/Math.h"
#include "engine/ui/UiSystem.h"

inline constexpr int kRecordingVersion = 2;
// A recording may hold this much; a 30-minute session of a person's play takes a few MB.
inline constexpr std::uintmax_t kMostRecordingBytes = std::uintmax_t{512} << 20;

enum class InputSlot : char { Arrival = 'a', Frame = 'b' };

struct RecordedInput {
    InputSlot slot = InputSlot::Arrival;
    bool pointer = false;
    engine::PointerCall call = engine::PointerCall::Down;  // pointer inputs
    long long pointerId = engine::UiSystem::kMouse;
    engine::Vec2 at{};
    engine::WindowEvent event{};  // window events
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
// The last line's words, before its checksum.
std::string FormatEnd(std::size_t frames, const std::string& hash);
inline constexpr const char* kCrashedWords = "crashed";

// The checksum of `bytes`, going on from `sum` (the checksum of what came before them).
inline constexpr std::uint64_t kChecksumStart = 1469598103934665603ull;
std::uint64_t Checksum(std::string_view bytes, std::uint64_t sum = kChecksumStart);
// `words` as the recording's last line, sealed by the checksum of the `sum` before it and of
// the line's own words: "WORDS SUM\n".
std::string SealedLine(const std::string& words, std::uint64_t sum);

// The recording, or a plain message saying why the text is not one.
std::variant<Recording, std::string> ParseRecording(const std::string& text);
