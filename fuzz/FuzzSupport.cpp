/*
 * Gives a fuzz target one scratch folder per process, plus byte-exact file reads and writes; a
 * setup step that goes wrong ends in Fail, which aborts.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/scene/Log.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

fs::path& Made() {
    static fs::path folder;
    return folder;
}

void RemoveMade() {
    std::error_code ec;
    if (!Made().empty()) fs::remove_all(Made(), ec);
}

}  // namespace

fs::path ScratchFolder() {
    // mkdtemp replaces the X's in place, so afterwards pattern holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "game-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder");
    if (Made().empty()) {
        Made() = pattern;
        // Registered after Made() has built its static path, so at exit the handler runs before
        // that path is destroyed.
        std::atexit(RemoveMade);
    } else {
        Fail("one scratch folder per fuzz target");
    }
    ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    engine::Log::SetEcho(false);
    return pattern;
}

void WriteBytes(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open also leaves the stream in a failed state, so this one check covers it too.
    if (!out) Fail("cannot write a scratch file");
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    // abort skips atexit handlers, so RemoveMade does not run and the scratch folder stays on
    // disk.
    std::abort();
}

}  // namespace fuzz
