#pragma once
// An engineers' record of the game's saves, for the test that kills the game while it saves: a
// line before each save starts and one after it returns, each written out at once, so that after
// a kill the file tells which save had returned and which had begun.
//
//   SaveTrace trace("saves.trace");
//   trace.Begin("purchase", store.Line());   // begin purchase {"Coin": 12.0, ...}
//   trace.End("purchase", store.Save());     // end purchase saved   (or: end purchase failed)
//   if (!trace.error().empty()) ...          // the file could not be opened or written
//
// A file that cannot be opened or written is warned about once; the game saves as usual, and the
// session ends with a non-zero status (see SaveFolder.h).

#include <cstdio>
#include <memory>
#include <string>

class SaveTrace {
public:
    explicit SaveTrace(const std::string& path);

    void Begin(const char* kind, const std::string& state);
    void End(const char* kind, bool saved);

    // Empty while every line has been written.
    const std::string& error() const { return error_; }

private:
    void Write(const std::string& line);
    void Fail(const std::string& what);

    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::string path_;
    std::unique_ptr<std::FILE, Close> file_;
    std::string error_;
};
