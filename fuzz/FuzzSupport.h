#pragma once
// What every fuzz target of the content loaders needs: a private scratch folder for the files the
// loaders read, and a quiet log (each malformed input is warned about, which is the point, but
// printing millions of warnings would slow the fuzzer to a crawl).
//
//   extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
//       static const std::filesystem::path dir = fuzz::ScratchFolder();
//       fuzz::WriteBytes(dir / "save.json", data, size);
//       ...
//   }

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// A fresh folder under the system's temporary folder, removed when the process exits. Also
// turns the log's echo off, and points the user's data folder there so nothing a loader does can
// reach the real one.
std::filesystem::path ScratchFolder();

// Replaces `file` with exactly these bytes; aborts when it cannot (a broken fuzz setup, not a
// finding).
void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

// The whole content of `file` (empty when it cannot be read).
std::string ReadBytes(const std::filesystem::path& file);

// Stops the fuzzer with a message: the input broke a property the loader promises.
[[noreturn]] void Fail(const char* what);

}  // namespace fuzz
