/*
 * Keeps a map of typed values in memory and moves it to and from one JSON file. Load clears the
 * map, reads the file and fills in what converts; a file it cannot use is moved out of the way
 * where possible, so that a later Save does not replace it. Save encodes the whole map, writes a
 * temporary file, syncs it and renames it into place. Getters and setters touch only the map, so
 * changes reach the disk at the next Save.
 */
#include "engine/save/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/save/BrowserStorage.h"
#include "engine/scene/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const char* const kFileName = "save.json";

bool Fail(const std::string& what) {
    Log::Warning(what);
    return false;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// --- values <-> JSON ---

std::optional<float> FloatFromJson(const json& j) {
    const double d = j.get<double>();
    // The range is checked before narrowing, since a double such as 1e39 does not fit a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> IntFromJson(const json& j) {
    // The parser stores non-negative integers as unsigned, so they are compared as such:
    // 3000000000 is above 2147483647 and refused. Negative ones take the signed path below, and
    // 2.0 is a floating-point number and refused too.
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

std::optional<std::vector<int>> IntListFromJson(const json& j) {
    std::vector<int> list;
    list.reserve(j.size());
    for (const json& element : j) {
        const std::optional<int> value = IntFromJson(element);
        // One bad element refuses the whole list, so [1, 2.5, 3] loads nothing rather than a
        // shorter list.
        if (!value) return std::nullopt;
        list.push_back(*value);
    }
    return list;
}

std::optional<SaveStore::Value> ValueFromJson(const json& j) {
    if (j.is_boolean()) return SaveStore::Value{j.get<bool>()};
    // Whole numbers become floats too, so a hand-written 120 loads the same as 120.0.
    if (j.is_number()) return FloatFromJson(j);
    if (j.is_array()) return IntListFromJson(j);
    return std::nullopt;
}

json ToJson(const std::map<std::string, SaveStore::Value>& values) {
    // Starts as an object because a default json is null: an empty store must print {} for Load to
    // accept it.
    json object = json::object();
    // A float goes out as the double it widens to exactly, so reading it back and narrowing it gives
    // the very same float.
    for (const auto& entry : values)
        std::visit([&](const auto& v) { object[entry.first] = v; }, entry.second);
    return object;
}

// --- files ---

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::exception&) {  // a read error deep in the stream (a folder, a bad disk)
        return std::nullopt;
    }
}

// Renames a save that could not be used to <file>.broken-<n> with the first n not taken, never
// replacing an earlier one, so that the player's data can still be recovered by hand.
std::optional<fs::path> MoveAside(const fs::path& file, std::error_code& ec) {
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".broken-" + std::to_string(n);
        // symlink_status does not follow links, so a dangling link counts as taken. A type of none
        // means the lookup itself failed, which ends the search.
        const fs::file_type type = fs::symlink_status(aside, ec).type();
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

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // A signal can interrupt the call before a byte is written, so it is then tried again. A
        // short write moves on: with 10 bytes left and 4 written, 6 remain. Zero counts as
        // failure, or the loop could spin without progress.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes a fresh file (never through a link left at that name) and waits until it is on disk.
bool WriteDurably(const fs::path& file, const std::string& text) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        return Fail("cannot replace " + file.string() + ": " + ErrnoText());
    // O_EXCL makes this fail if something appeared at the name since the unlink, a link included.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("cannot create " + file.string() + ": " + ErrnoText());
    bool done = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno. A failing close is reported only when the write
    // and sync succeeded, so the first error wins.
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (!done) return Fail("cannot write " + file.string() + ": " + std::strerror(error));
    return true;
}

// Makes a rename inside the folder durable; not every system allows syncing a folder, and the save
// is already complete without it.
void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// --- default folder ---

bool IsPlainName(const std::string& name) {
    // Dots are allowed characters, so these two names need their own test; a slash fails below,
    // which keeps the result a single folder under the base.
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

std::optional<fs::path> AbsolutePathFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    // A relative value would depend on the current folder, so it is treated as unset.
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<fs::path> UserDataFolder() {
    if (auto xdg = AbsolutePathFromEnv("XDG_DATA_HOME")) return xdg;
    if (auto home = AbsolutePathFromEnv("HOME")) return *home / ".local" / "share";
    return std::nullopt;
}

}  // namespace

SaveStore::SaveStore(fs::path folder) : directory(folder.empty() ? fs::path(".") : std::move(folder)) {}

fs::path SaveStore::DefaultDirectory(const std::string& appName) {
    if (!IsPlainName(appName)) {
        Log::Warning("save folder name '" + appName +
                     "' is not a plain folder name; using the current folder");
    } else if (std::optional<fs::path> base = UserDataFolder()) {
        return *base / appName;
    }
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    return ec ? fs::path(".") : here;
}

fs::path SaveStore::FilePath() const {
    return directory / kFileName;
}

void SaveStore::Load() {
    // Emptied first, so that an early return below leaves an empty store.
    values.clear();
    const fs::path file = FilePath();
    std::error_code ec;
    if (fs::status(file, ec).type() == fs::file_type::not_found) return;  // first launch

    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return KeepAside(file, "cannot be read");
    const json root = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return KeepAside(file, "is not valid JSON");
    if (!root.is_object()) return KeepAside(file, "does not hold an object of keys");

    for (const auto& [key, member] : root.items()) {
        if (std::optional<Value> value = ValueFromJson(member)) {
            values.emplace(key, std::move(*value));
        } else {
            Log::Warning("save key '" + key + "' holds a value of an unknown kind; ignored");
        }
    }
}

bool SaveStore::Save() const {
    std::string text;
    try {
        // Encoding comes before the disk is touched: dump throws on a key that is not valid UTF-8,
        // and the old file then stays as it was.
        text = ToJson(values).dump(2) + "\n";
    } catch (const std::exception& e) {
        return Fail(std::string("cannot encode the save: ") + e.what());
    }

    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) return Fail("cannot create save folder " + directory.string() + ": " + ec.message());

    const fs::path file = FilePath();
    fs::path temporary = file;
    // Kept in the same folder so that the rename replaces the old save in one step.
    temporary += ".tmp";
    if (!WriteDurably(temporary, text)) {
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        // Copied before the clean-up, which reuses ec.
        const std::string error = ec.message();
        fs::remove(temporary, ec);
        return Fail("cannot replace " + file.string() + ": " + error);
    }
    SyncDirectory(directory);
    BrowserStorage::Persist();
    return true;
}

std::string SaveStore::Line() const {
    // Invalid UTF-8 is replaced here instead of throwing as in Save, and an indent of -1 keeps the
    // text on one line.
    return ToJson(values).dump(-1, ' ', false, json::error_handler_t::replace);
}

template <typename T>
const T* SaveStore::Find(const std::string& key) const {
    const auto it = values.find(key);
    // get_if gives null for another type, so a key holding a bool looks absent to GetFloat. The
    // pointer refers into the map and is good only until that entry changes.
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
    // The JSON library writes NaN and infinity as null, which Load would ignore, losing the key.
    if (!std::isfinite(value)) {
        Log::Warning("save key '" + key + "' cannot hold a number that is not finite; kept as it was");
        return;
    }
    values[key] = value;
}

void SaveStore::SetBool(const std::string& key, bool value) {
    values[key] = value;
}

void SaveStore::SetIntList(const std::string& key, const std::vector<int>& value) {
    values[key] = value;
}

bool SaveStore::HasKey(const std::string& key) const {
    // The type is not checked, so a getter may still return its default for a key that is present.
    return values.contains(key);
}

void SaveStore::DeleteAll() {
    values.clear();
}

}  // namespace engine
