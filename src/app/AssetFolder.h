#pragma once
// Where the game's assets (palette, sprites, sounds, scene data) are, looked up at launch:
//
//   1. the folder given with --assets, when one was given;
//   2. ../share/gemfield-vigil/assets beside the executable: an installed copy
//      (<prefix>/bin/gemfield-vigil finds <prefix>/share/gemfield-vigil/assets);
//   3. GAME_ASSET_DIR, the folder the game was built with (a build tree, or a packaged build that
//      sets it, such as the browser's "/assets").
//
// A folder counts when it holds the palette, the sounds, and the sprite and scene folders. A folder
// that has them all can still be damaged: the session refuses to start when its assets load with
// warnings (a broken sound file aside, which only silences it; see GameSession), before anything
// is saved.
//
//   std::optional<std::string> assets = FindAssetFolder(options.assetsDir, ExecutablePath(argv[0]));

#include <filesystem>
#include <optional>
#include <string>

// The running executable's own path (through a link), or `argv0` when the system cannot say.
std::filesystem::path ExecutablePath(const char* argv0);

// The asset folder by the rules above; nothing (with a warning) when --assets names a folder
// without the game's assets, since the player asked for that one.
std::optional<std::string> FindAssetFolder(const std::string& given, const std::filesystem::path& executable);
