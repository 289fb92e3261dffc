#pragma once

// SaveStore: what the player keeps between launches, as typed values under string keys.
//
//   engine::SaveStore store(engine::SaveStore::DefaultDirectory("mygame"));
//   store.Load();                                   // once, at start-up
//   float coin = store.GetFloat("Coin", 0.0f);      // the default when absent or of another type
//   store.SetFloat("Coin", coin + 10.0f);
//   if (!store.Save()) { /* warned already; the previous save is intact */ }
//
// File: <dir>/save.json, one JSON object with a member per key. A float is a JSON number, a bool
// is true or false, an int list is an array of integers, for example
//   {"Coin": 120.0, "FirstPlay": true, "PowerUp": [0, 2, 1]}
// Members of any other shape are ignored with a warning when loading.
//
// Saving writes save.json.tmp, syncs it to disk and renames it over save.json, so a crash at any
// moment leaves either the old or the new save. A save.json that cannot be read or parsed is renamed
// to save.json.broken-<n> (the first n not already taken) and the store starts empty. Neither
// loading nor saving throws; problems are reported as warning lines.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class SaveStore {
public:
    explicit SaveStore(std::filesystem::path directory);

    // A save holds a few hundred bytes; a file past this is not one.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // <$XDG_DATA_HOME or ~/.local/share>/<appName>; the current directory when neither is usable.
    // appName must be a plain folder name (letters, digits, '.', '-', '_', not "." or "..").
    static std::filesystem::path DefaultDirectory(const std::string& appName);

    // <dir>/save.json
    std::filesystem::path FilePath() const;

    // Replaces the content of the store with that of the file (empty when there is none).
    void Load();
    // Writes the whole store; false (with a warning) when the file could not be written.
    bool Save();
    // Why the last Save failed (empty when it succeeded).
    const std::string& LastError() const { return lastError; }
    // The values as the file holds them, on one line ({} when empty): for traces and logs.
    std::string Line() const;

    float GetFloat(const std::string& key, float def) const;
    bool GetBool(const std::string& key, bool def) const;
    std::vector<int> GetIntList(const std::string& key, const std::vector<int>& def) const;

    // A float that is not finite cannot be written to the file: it is refused with a warning and the
    // key keeps its value.
    void SetFloat(const std::string& key, float value);
    void SetBool(const std::string& key, bool value);
    void SetIntList(const std::string& key, const std::vector<int>& value);

    bool HasKey(const std::string& key) const;
    // Forgets every key; the file changes at the next Save.
    void DeleteAll();

    using Value = std::variant<float, bool, std::vector<int>>;

private:
    template <typename T>
    const T* Find(const std::string& key) const;
    void Put(const std::string& key, Value value);
    bool WriteLoadedAside();
    bool ClearTemporary(const std::filesystem::path& temporary);
    bool Failed(const std::string& what);

    std::filesystem::path directory;
    std::map<std::string, Value> values;
    std::string loadedText;        // the file as loaded, until the first save replaces it
    bool keepLoadedAside = false;  // it held something the store does not keep
    std::string lastError;
};

}  // namespace engine
