#pragma once
// An engineers' record of the game's saves, for the test that kills the game while it saves: a
// line before each save starts and one after it returns, each written out at once, so that after
// a kill the file tells which save had returned and which had begun.
//
//   SaveTrace trace("saves.trace");
//   trace.Begin("purchase", store.Line());   // begin purchase {"Coin": 12.0, ...}
//   trace.End("purchase", store.Save());     // end purchase saved   (or: end purchase failed)
//
// A file that cannot be opened is warned about once and the game saves as usual, untraced.

#include <cstdio>
#include <memory>
#include <string>

class SaveTrace {
public:
    explicit SaveTrace(const std::string& path);

    void Begin(const char* kind, const std::string& state);
    void End(const char* kind, bool saved);

private:
    void Write(const std::string& line);

    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> file_;
};
