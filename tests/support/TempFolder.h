#pragma once
// A folder of its own under the system's temporary one, removed with the object; a save folder
// for tests that load and save through the game's own save store.
//
//   TempFolder folder("run-end-test");
//   folder.Write(R"({"Coin": 12})");        // as save.json
//   engine::SaveStore store(folder.path);

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

struct TempFolder {
    std::filesystem::path path;

    explicit TempFolder(const std::string& prefix) {
        std::random_device random;
        std::ostringstream name;
        name << prefix << '-' << std::hex << random() << random();
        path = std::filesystem::temp_directory_path() / name.str();
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    void Write(const std::string& content) const {
        std::ofstream(path / "save.json", std::ios::binary | std::ios::trunc) << content;
    }
};
