// Leaks on purpose: the leak checker, with the project's suppressions, must still report it.
#include <cstdio>

int main() {
    int* lost = new int[64];
    lost[0] = 1;
    std::printf("%d\n", lost[0]);
    lost = nullptr;
    return 0;
}
