// The save loader on any bytes a save file could hold: loading never crashes or throws, and what
// it kept survives a save and a load unchanged, so a player's save never drifts from launch to
// launch.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/save/SaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = fuzz::ScratchFolder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove_all(entry.path(), ec);  // files set aside by the last input

    engine::SaveStore store(dir);
    fuzz::WriteBytes(store.FilePath(), data, size);
    store.Load();
    store.GetFloat("Coin", 0.0f);
    store.GetBool("FirstPlay", true);
    store.GetIntList("PowerUp", {});
    if (!store.Save()) fuzz::Fail("a loaded store could not be saved");
    const std::string first = fuzz::ReadBytes(store.FilePath());

    engine::SaveStore again(dir);
    again.Load();
    if (!again.Save()) fuzz::Fail("a saved store could not be saved again");
    if (fuzz::ReadBytes(again.FilePath()) != first) fuzz::Fail("a save changed on its way through a load");
    return 0;
}
