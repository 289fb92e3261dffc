/*
 * Loads a recording and feeds one frame's inputs at a time back into the event pump and the UI.
 * Load turns each failure, of the file or of its text, into a message; Play sends the current
 * frame's inputs of one slot, and moving on to the next frame is left to the caller.
 */
#include "app/Replayer.h"

#include <string>

#include "engine/app/EventPump.h"
#include "engine/save/SaveFiles.h"
#include "engine/ui/UiSystem.h"

std::variant<Replayer, std::string> Replayer::Load(const std::string& path) {
    // Only a regular file of a sane size is read: a device or a pipe would never end, or never begin.
    engine::FileRead read = engine::ReadRegularFile(path, kMostRecordingBytes);
    const std::string cannot = "cannot read the recording " + path;
    switch (read.status) {
        case engine::FileRead::Status::Read:
            break;
        case engine::FileRead::Status::Missing:
            return cannot + ": there is no such file";
        case engine::FileRead::Status::NotRegular:
            return cannot + ": not a regular file";
        case engine::FileRead::Status::TooLarge:
            // The shift turns bytes into megabytes: 512 << 20 is shown as 512.
            return cannot + ": larger than the " + std::to_string(kMostRecordingBytes >> 20) +
                   " MB a recording may hold";
        case engine::FileRead::Status::Unreadable:
            return cannot + ": " + read.error;
    }
    std::variant<Recording, std::string> parsed = ParseRecording(read.text);
    if (auto* message = std::get_if<std::string>(&parsed)) return path + ": " + *message;
    return Replayer(std::move(std::get<Recording>(parsed)));
}

// Needs a current frame: frames is indexed unchecked, so ask finished() first.
void Replayer::Play(engine::UiSystem& ui, InputSlot slot) const {
    engine::AppKeys keys;  // the app's own keys (full screen, screenshot) do nothing in a replay
    for (const RecordedInput& input : recording_.frames[frame_].inputs) {
        // Skipping the other slot's inputs keeps those of this one in their recorded order.
        if (input.slot != slot) continue;
        if (!input.pointer) {
            engine::EventPump::Dispatch(input.event, ui, keys);
            continue;
        }
        switch (input.call) {
            case engine::PointerCall::Down:
                ui.PointerDown(input.pointerId, input.at);
                break;
            case engine::PointerCall::Drag:
                ui.PointerDrag(input.pointerId, input.at);
                break;
            case engine::PointerCall::Up:
                ui.PointerUp(input.pointerId, input.at);
                break;
            case engine::PointerCall::Cancel:
                // Takes neither pointer nor position, so the recorded ones go unused.
                ui.CancelPress();
                break;
        }
    }
}
