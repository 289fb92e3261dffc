// The sound definitions on any bytes: loading never crashes, never throws and never runs away
// with the time or memory of a start-up, whatever lengths or tempos a file asks for; every row of
// both tables is always there.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzSupport.h"
#include "assembly/SoundBank.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = fuzz::ScratchFolder() / "sounds.json";
    fuzz::WriteBytes(file, data, size);
    const SoundBank bank = SoundBank::Load(file);
    for (std::size_t i = 0; i < bank.seClips().size(); ++i) {
        if (static_cast<std::size_t>(bank.seClips()[i].key) != i) fuzz::Fail("an effect row is out of place");
    }
    for (std::size_t i = 0; i < bank.bgmClips().size(); ++i) {
        if (static_cast<std::size_t>(bank.bgmClips()[i].key) != i) fuzz::Fail("a music row is out of place");
    }
    return 0;
}
