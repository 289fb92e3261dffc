#include "app/Replayer.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/app/EventPump.h"
#include "engine/ui/UiSystem.h"

namespace {
engine::Vec2 Moved(engine::Vec2 at, const engine::RectF& from, const engine::RectF& to) {
    if (from.x == to.x && from.y == to.y && from.w == to.w && from.h == to.h) return at;
    return {to.x + (at.x - from.x) / from.w * to.w, to.y + (at.y - from.y) / from.h * to.h};
}
}  // namespace

std::variant<Replayer, std::string> Replayer::Load(const std::string& path) {
    // Only a regular file of a sane size is read: a device or a pipe would never end, or never
    // begin (the size is asked before the file is opened, which a pipe would block in).
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "cannot read the recording " + path + ": there is no such file";
    if (error) return "cannot read the recording " + path + ": " + error.message();
    if (!std::filesystem::is_regular_file(status)) return "cannot read the recording " + path + ": not a regular file";
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMostRecordingBytes)
        return "cannot read the recording " + path + ": larger than the " +
               std::to_string(kMostRecordingBytes >> 20) + " MB a recording may hold";
    std::ifstream in(path, std::ios::binary);
    std::string text(size, '\0');
    // A file that has shrunk since is cut short here, and refused as such.
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad() || !in.is_open()) return "cannot read the recording " + path;
    std::variant<Recording, std::string> parsed = ParseRecording(text);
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
