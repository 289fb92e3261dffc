// The writer the save kill test shoots at: it continues the counter kept in its save folder and
// saves it, growing by one, again and again until it is killed. It prints "ready" once it has
// loaded, then each value whose save has returned, one per line, flushed before the next save.
//
//   save_kill_writer DIR
#include <cstdio>

#include "engine/save/SaveStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_kill_writer DIR\n");
        return 2;
    }
    engine::SaveStore store(argv[1]);
    store.Load();
    auto counter = static_cast<int>(store.GetFloat("Coin", 0.0f));
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        ++counter;
        // The list grows with the counter, so the file's length changes from save to save too.
        std::vector<int> talents = store.GetIntList("PowerUp", {});
        talents.push_back(counter);
        store.SetIntList("PowerUp", talents);
        store.SetFloat("Coin", static_cast<float>(counter));
        if (!store.Save()) return 1;
        std::printf("%d\n", counter);
        std::fflush(stdout);
    }
}
