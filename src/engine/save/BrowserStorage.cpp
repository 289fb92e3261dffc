/*
 * Calls Emscripten's syncfs with false, which copies the files in memory out to browser storage
 * rather than in.
 */
#ifdef __EMSCRIPTEN__
#include "engine/save/BrowserStorage.h"

#include <emscripten.h>

namespace engine {

void BrowserStorage::Persist() {
    // clang-format off
    EM_ASM({
        FS.syncfs(false, function(error) {
            if (error) console.warn("warning: the save could not be kept in the browser: " + error);
        });
    });
    // clang-format on
}

}  // namespace engine
#endif
