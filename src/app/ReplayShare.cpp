/*
 * Puts a replay's text where the player can find it and returns the line to show. On the desktop
 * ShareReplay picks the save's folder and WriteNewReplayFile tries the names of ReplayFileName
 * there until one is free; the browser build offers the text as a download instead.
 */
#include "app/ReplayShare.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/save/SaveFiles.h"
#include "engine/scene/Log.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/BrowserPage.h"
#else
#include "engine/save/SaveStore.h"
#include "meta/SaveManager.h"
#endif

namespace {
// Names tried before giving up: a folder full of them is a folder something is wrong with.
constexpr int kMostAttempts = 100;

#ifndef __EMSCRIPTEN__
// The path as a person writes it: the home folder as "~".
std::string Abbreviated(const std::filesystem::path& path) {
    const std::string text = path.string();
    const char* home = std::getenv("HOME");
    // The slash at the end keeps a home of "/home/me" from matching "/home/menu/x.rec". With HOME
    // unset or empty the prefix is empty and the path stays whole.
    const std::string prefix = home && *home ? std::filesystem::path(home).string() + "/" : "";
    if (prefix.size() > 1 && text.starts_with(prefix)) return "~/" + text.substr(prefix.size());
    return text;
}
#endif
}  // namespace

std::string ReplayFileName(std::time_t when, int attempt) {
    std::tm local{};
#ifdef _WIN32
    // The two functions take the same arguments in opposite order.
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    std::string name = std::string("replay-") + stamp;
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name + ".rec";
}

std::optional<std::filesystem::path> WriteNewReplayFile(const std::filesystem::path& folder,
                                                        const std::string& text, std::time_t when) {
    std::error_code error;
    // The error is not looked at: if the folder could not be made, creating the file in it fails
    // below.
    std::filesystem::create_directories(folder, error);
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const std::filesystem::path path = folder / ReplayFileName(when, attempt);
        // Only a file that does not exist yet is made, in one step with the check.
        if (engine::CreateDurably(path, text)) return path;
        // Only a taken name is worth another try. errno has to be read straight after the call,
        // before anything else can change it.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

std::string ShareReplay(const std::optional<std::string>& recording) {
    if (!recording) return "replay too long";
    const std::time_t now = std::time(nullptr);
#ifdef __EMSCRIPTEN__
    const std::string name = ReplayFileName(now, 1);
    engine::BrowserPage::Download(name, *recording);
    return "replay downloaded: " + name;
#else
    std::filesystem::path folder = ".";
    // A save path without a folder gives an empty parent, and joining a name to that leaves the
    // bare name, again in the current folder.
    if (SaveManager::Inst && SaveManager::Inst->store)
        folder = std::filesystem::path(SaveManager::Inst->store->FilePath()).parent_path();
    const std::optional<std::filesystem::path> path = WriteNewReplayFile(folder, *recording, now);
    if (!path) {
        engine::Log::Warning("could not save the replay in " + folder.string());
        return "could not save the replay";
    }
    engine::Log::Info("replay saved: " + path->string());
    return "replay saved: " + Abbreviated(*path);
#endif
}
