#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/scene/Log.h"

namespace engine {

namespace {
// Appends a little-endian integer of the given byte count, whatever the machine's byte order.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool WavFile::Write(const std::string& path, std::span<const float> samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);                                          // format chunk size
    Put(bytes, 1, 2);                                           // PCM
    Put(bytes, 1, 2);                                           // mono
    Put(bytes, static_cast<std::uint32_t>(sampleRate), 4);      // frames per second
    Put(bytes, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    Put(bytes, 2, 2);                                           // bytes per frame
    Put(bytes, 16, 2);                                          // bits per sample
    bytes += "data";
    Put(bytes, dataBytes, 4);
    for (float s : samples) {
        const auto level = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put(bytes, static_cast<std::uint16_t>(level), 2);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        Log::Warning("could not write sound file " + path);
        return false;
    }
    return true;
}

}  // namespace engine
