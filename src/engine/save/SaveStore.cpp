/*
 * Holds named bool, float and int-list values in memory and exchanges them with one JSON file.
 * Load fills the map from the file, getters and setters work on the map alone, and Save writes the
 * whole map back through a temporary file and a rename. The text as loaded and a flag are kept
 * beside the map: when loading or a setter meets a value that would be lost, the flag makes the
 * next Save copy that text aside first. A save that fails leaves its reason in lastError.
 */
#include "engine/save/SaveStore.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/save/BrowserStorage.h"
#include "engine/save/SaveFiles.h"
#include "engine/scene/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const char* const kFileName = "save.json";
// How long a save waits for another copy of the game to finish its own.
constexpr auto kLockWait = std::chrono::seconds(2);

// --- values <-> JSON ---

std::optional<float> FloatFromJson(const json& j) {
    const double d = j.get<double>();
    // The range is tested before the cast, since narrowing a double beyond float's range is
    // undefined: 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

// A whole-number float (1.0, as many JSON writers put an integer) is that integer.
std::optional<int> IntFromJson(const json& j) {
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // 3.0 passes and 2.5 does not. The limits must be tested before the cast, which is
        // undefined for a value such as 3e9.
        if (d != std::trunc(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    // Must come before the signed case: is_number_integer is also true for unsigned numbers, and a
    // huge one read as int64 would wrap to a negative that passes the range test.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (!j.is_number_integer()) return std::nullopt;
    const auto i = j.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

// All or nothing: [1, 2.0] gives {1, 2}, while [1, 2.5] refuses the whole list rather than
// dropping an element. An empty array is a valid empty list.
std::optional<std::vector<int>> IntListFromJson(const json& j) {
    std::vector<int> list;
    list.reserve(j.size());
    for (const json& element : j) {
        const std::optional<int> value = IntFromJson(element);
        if (!value) return std::nullopt;
        list.push_back(*value);
    }
    return list;
}

// Each JSON kind maps to one type, so a bare 3 becomes a float even if the game wants something
// else; Find sorts that out by type. Strings, nulls and objects give nothing.
std::optional<SaveStore::Value> ValueFromJson(const json& j) {
    if (j.is_boolean()) return SaveStore::Value{j.get<bool>()};
    if (j.is_number()) return FloatFromJson(j);
    if (j.is_array()) return IntListFromJson(j);
    return std::nullopt;
}

// Starts from an explicit object so that an empty map is written as {}, which Load accepts; a
// default json value would be null.
json ToJson(const std::map<std::string, SaveStore::Value>& values) {
    json object = json::object();
    // A float goes out as the double it widens to exactly, so reading it back and narrowing it gives
    // the very same float.
    for (const auto& entry : values)
        std::visit([&](const auto& v) { object[entry.first] = v; }, entry.second);
    return object;
}

// --- files ---

// Renames a save that could not be used to <file>.broken-<n> with the first n not taken, never
// replacing an earlier one, so that the player's data can still be recovered by hand.
std::optional<fs::path> MoveAside(const fs::path& file, std::error_code& ec) {
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".broken-" + std::to_string(n);
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        // With broken-1 present, the file becomes broken-2.
        const fs::file_type type = fs::symlink_status(aside, ec).type();
        // The name could not be examined, so trying further numbers might never end; ec holds the
        // reason for the caller.
        if (type == fs::file_type::none) return std::nullopt;
        if (type != fs::file_type::not_found) continue;
        fs::rename(file, aside, ec);
        if (ec) return std::nullopt;
        return aside;
    }
}

void KeepAside(const fs::path& file, const std::string& reason) {
    std::error_code ec;
    const std::optional<fs::path> aside = MoveAside(file, ec);
    const std::string kept =
        aside ? "kept it as " + aside->string() : "could not keep it aside (" + ec.message() + ")";
    Log::Warning("save file " + file.string() + " " + reason + "; " + kept + "; starting from defaults");
    if (aside) BrowserStorage::Persist();  // else the bad file is back at the next page load
}

// --- default folder ---

bool IsPlainName(const std::string& name) {
    // The two dot names pass the character test below but would lead to the base folder itself or
    // its parent.
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

// Unset, empty and relative values all count as absent, so the save folder cannot depend on where
// the game was started.
std::optional<fs::path> AbsolutePathFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<fs::path> UserDataFolder() {
    if (auto xdg = AbsolutePathFromEnv("XDG_DATA_HOME")) return xdg;
    if (auto home = AbsolutePathFromEnv("HOME")) return *home / ".local" / "share";
    return std::nullopt;
}

}  // namespace

// An empty path cannot be opened or locked, so it becomes the current folder. Nothing is read
// until Load is called.
SaveStore::SaveStore(fs::path folder) : directory(folder.empty() ? fs::path(".") : std::move(folder)) {}

fs::path SaveStore::DefaultDirectory(const std::string& appName) {
    if (!IsPlainName(appName)) {
        Log::Warning("save folder name '" + appName +
                     "' is not a plain folder name; using the current folder");
    } else if (std::optional<fs::path> base = UserDataFolder()) {
        return *base / appName;
    }
    // Reached both for a refused name and when no user folder is known; appName is not appended
    // here.
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    return ec ? fs::path(".") : here;
}

fs::path SaveStore::FilePath() const {
    return directory / kFileName;
}

void SaveStore::Load() {
    // Cleared before reading, so every early return below leaves an empty store and the getters
    // answer with their defaults.
    values.clear();
    loadedText.clear();
    keepLoadedAside = false;
    const fs::path file = FilePath();
    const FileRead read = ReadRegularFile(file, kMaxFileBytes);
    switch (read.status) {
        case FileRead::Status::Missing:
            return;  // first launch
        case FileRead::Status::NotRegular:
            return KeepAside(file, "is not a regular file");
        case FileRead::Status::TooLarge:
            return KeepAside(file, "is larger than a save can be");
        case FileRead::Status::Unreadable:
            return KeepAside(file, "cannot be read (" + read.error + ")");
        case FileRead::Status::Read:
            break;
    }
    // With exceptions off, a syntax error yields a discarded value, which is tested next.
    const json root = json::parse(read.text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return KeepAside(file, "is not valid JSON");
    if (!root.is_object()) return KeepAside(file, "does not hold an object of keys");

    loadedText = read.text;
    for (const auto& [key, member] : root.items()) {
        if (std::optional<Value> value = ValueFromJson(member)) {
            values.emplace(key, std::move(*value));
        } else {
            Log::Warning("save key '" + key + "' holds a value the game cannot use; the file is kept " +
                         "aside at the next save");
            // The other keys still load: {"A": 0.5, "B": "x"} keeps A, and the raw text preserves
            // B for the copy made by Save.
            keepLoadedAside = true;
        }
    }
}

bool SaveStore::Save() {
    lastError.clear();
    std::string text;
    try {
        // dump throws when a key is not valid UTF-8. Encoding first means such a failure touches
        // nothing on disk.
        text = ToJson(values).dump(2) + "\n";
    } catch (const std::exception& e) {
        return Failed(std::string("cannot encode the save: ") + e.what());
    }

    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) return Failed("cannot create save folder " + directory.string() + ": " + ec.message());
    // Held until Save returns: every copy of the game uses the same temporary name, so clearing,
    // writing and renaming must not interleave.
    const FolderLock lock(directory, kLockWait);
    if (!lock.held()) return Failed("cannot save in " + directory.string() + ": " + lock.error());
    // Must precede the rename, which replaces the only file still holding the unusable values.
    if (keepLoadedAside && !WriteLoadedAside()) return false;

    const fs::path file = FilePath();
    fs::path temporary = file;
    temporary += ".tmp";
    if (!ClearTemporary(temporary)) return false;
    if (!CreateDurably(temporary, text))
        return Failed("cannot write " + temporary.string() + ": " + std::strerror(errno));
    // The rename swaps in a file already complete on disk, so a crash before it leaves the earlier
    // save untouched.
    fs::rename(temporary, file, ec);
    if (ec) {
        // Copied out because the remove below reuses ec.
        const std::string error = ec.message();
        fs::remove(temporary, ec);
        return Failed("cannot replace " + file.string() + ": " + error);
    }
    SyncDirectory(directory);
    BrowserStorage::Persist();
    // With no loaded text left, Put no longer asks for a copy when a value changes type.
    loadedText.clear();  // the file is now the store's own
    return true;
}

// The file as it was loaded goes to the first free <file>.broken-<n>, whole, before the save
// replaces it: it held values the game could not keep.
bool SaveStore::WriteLoadedAside() {
    for (int n = 1;; ++n) {
        fs::path aside = FilePath();
        aside += ".broken-" + std::to_string(n);
        if (CreateDurably(aside, loadedText)) {
            Log::Warning("the save's earlier file is kept as " + aside.string());
            keepLoadedAside = false;
            loadedText.clear();
            return true;
        }
        // Only a taken name moves on to the next number. Any other error ends the save, so the
        // earlier file stays in place.
        if (errno != EEXIST)
            return Failed("cannot keep the earlier save as " + aside.string() + ": " + std::strerror(errno) +
                          "; not saving over it");
    }
}

// Whatever an earlier crash left at the temporary name goes: a file or link is removed (never
// written through), a folder is moved aside with what it holds.
bool SaveStore::ClearTemporary(const fs::path& temporary) {
    std::error_code ec;
    // CreateDurably refuses a name that exists, so whatever stands here has to go first. A link to
    // a folder is not a directory in this test and is unlinked below.
    if (fs::symlink_status(temporary, ec).type() == fs::file_type::directory) {
        const std::optional<fs::path> aside = MoveAside(temporary, ec);
        if (!aside) return Failed("cannot move the folder " + temporary.string() + " aside: " + ec.message());
        Log::Warning("a folder stood at " + temporary.string() + "; moved it to " + aside->string());
        return true;
    }
    // ENOENT is the usual case: nothing was left behind.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return Failed("cannot replace " + temporary.string() + ": " + std::strerror(errno));
    return true;
}

bool SaveStore::Failed(const std::string& what) {
    lastError = what;
    Log::Warning(what);
    return false;
}

// Replaces invalid UTF-8 instead of throwing as Save's encoding does, so this text is for showing,
// not for storing.
std::string SaveStore::Line() const {
    return ToJson(values).dump(-1, ' ', false, json::error_handler_t::replace);
}

template <typename T>
const T* SaveStore::Find(const std::string& key) const {
    const auto it = values.find(key);
    // A key holding another type gives null just like a missing key, so the getters fall back to
    // def. The pointer leads into the map and lasts only until the entry changes.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

float SaveStore::GetFloat(const std::string& key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

bool SaveStore::GetBool(const std::string& key, bool def) const {
    const bool* value = Find<bool>(key);
    return value ? *value : def;
}

std::vector<int> SaveStore::GetIntList(const std::string& key, const std::vector<int>& def) const {
    const std::vector<int>* value = Find<std::vector<int>>(key);
    return value ? *value : def;
}

void SaveStore::SetFloat(const std::string& key, float value) {
    // JSON has no form for NaN or infinity; the library would write null, which ValueFromJson
    // refuses at the next load.
    if (!std::isfinite(value)) {
        Log::Warning("save key '" + key + "' cannot hold a number that is not finite; kept as it was");
        return;
    }
    Put(key, value);
}

void SaveStore::SetBool(const std::string& key, bool value) {
    Put(key, value);
}

void SaveStore::SetIntList(const std::string& key, const std::vector<int>& value) {
    Put(key, value);
}

// A value of another type replacing one the file held ("FirstPlay": 1 where a bool is wanted) is a
// value the game could not keep: the file goes aside at the next save.
void SaveStore::Put(const std::string& key, Value value) {
    const auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(key, std::move(value));
        return;
    }
    if (!loadedText.empty() && it->second.index() != value.index()) keepLoadedAside = true;
    it->second = std::move(value);
}

bool SaveStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

// Empties memory only; the file stays until the next Save. Dropping the loaded text and the flag
// means that Save replaces it without keeping a copy aside.
void SaveStore::DeleteAll() {
    values.clear();
    loadedText.clear();
    keepLoadedAside = false;
}

}  // namespace engine
