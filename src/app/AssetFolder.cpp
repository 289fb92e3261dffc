#include "app/AssetFolder.h"

#include <string>
#include <system_error>

#include "engine/scene/Log.h"

namespace {

namespace fs = std::filesystem;

// What every asset folder holds: the palette, the sprites, the sounds and the scene data.
constexpr const char* kFiles[] = {"palette.txt", "audio/sounds.json"};
constexpr const char* kFolders[] = {"sprites", "scene"};

// The first part of the game's assets the folder lacks; empty when it has them all.
std::string MissingPart(const fs::path& folder) {
    std::error_code ec;
    for (const char* file : kFiles)
        if (!fs::is_regular_file(folder / file, ec)) return file;
    for (const char* sub : kFolders)
        if (!fs::is_directory(folder / sub, ec)) return std::string(sub) + "/";
    return "";
}

bool HoldsAssets(const fs::path& folder) {
    return MissingPart(folder).empty();
}

}  // namespace

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return argv0 != nullptr ? fs::path(argv0) : fs::path();
}

std::optional<std::string> FindAssetFolder(const std::string& given, const fs::path& executable) {
    if (!given.empty()) {
        const std::string missing = MissingPart(given);
        if (missing.empty()) return given;
        engine::Log::Warning("--assets " + given + ": not the game's assets (no " + missing + " there)");
        return std::nullopt;
    }
    if (executable.has_parent_path()) {
        const fs::path installed = executable.parent_path() / ".." / "share" / "gemfield-vigil" / "assets";
        if (HoldsAssets(installed)) return installed.lexically_normal().string();
    }
    return GAME_ASSET_DIR;
}
