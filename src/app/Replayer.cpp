#include "app/Replayer.h"

#include <string>

#include "engine/app/EventPump.h"
#include "engine/save/SaveFiles.h"
#include "engine/ui/UiSystem.h"

namespace {
engine::Vec2 Moved(engine::Vec2 at, const engine::RectF& from, const engine::RectF& to) {
    if (from.x == to.x && from.y == to.y && from.w == to.w && from.h == to.h) return at;
    return {to.x + (at.x - from.x) / from.w * to.w, to.y + (at.y - from.y) / from.h * to.h};
}
}  // namespace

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
            return cannot + ": larger than the " + std::to_string(kMostRecordingBytes >> 20) +
                   " MB a recording may hold";
        case engine::FileRead::Status::Unreadable:
            return cannot + ": " + read.error;
    }
    std::variant<Recording, std::string> parsed = ParseRecording(read.text);
    if (auto* message = std::get_if<std::string>(&parsed)) return path + ": " + *message;
    return Replayer(std::move(std::get<Recording>(parsed)));
}

void Replayer::Play(engine::UiSystem& ui, InputSlot slot) const {
    const engine::RectF& recorded = recording_.start.viewport;
    const engine::RectF now = ui.viewport();
    engine::AppKeys keys;  // the app's own keys (full screen, screenshot) do nothing in a replay
    for (const RecordedInput& input : recording_.frames[frame_].inputs) {
        if (input.slot != slot) continue;
        if (!input.pointer) {
            engine::EventPump::Dispatch(input.event, ui, keys);
            continue;
        }
        const engine::Vec2 at = Moved(input.at, recorded, now);
        switch (input.call) {
            case engine::PointerCall::Down:
                ui.PointerDown(input.pointerId, at);
                break;
            case engine::PointerCall::Drag:
                ui.PointerDrag(input.pointerId, at);
                break;
            case engine::PointerCall::Up:
                ui.PointerUp(input.pointerId, at);
                break;
            case engine::PointerCall::Cancel:
                ui.CancelPress();
                break;
        }
    }
}
