/*
 * Picks the asset folder at launch by testing the given one, or else the installed one, for the
 * palette, and falls back untested to the built-in path.
 */
#include "app/AssetFolder.h"

#include <system_error>

#include "engine/scene/Log.h"

namespace {

namespace fs = std::filesystem;

bool HoldsAssets(const fs::path& folder) {
    // Passing an error code makes a missing or unreadable folder count as false instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(folder / "palette.txt", ec);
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
        if (HoldsAssets(given)) return given;
        engine::Log::Warning("--assets " + given + ": no game assets there (no palette.txt)");
        return std::nullopt;
    }
    // A bare argv0 such as "gemfield-vigil" has no parent path, so the installed copy is not
    // looked for.
    if (executable.has_parent_path()) {
        const fs::path installed = executable.parent_path() / ".." / "share" / "gemfield-vigil" / "assets";
        if (HoldsAssets(installed)) return installed.lexically_normal().string();
    }
    return GAME_ASSET_DIR;
}
