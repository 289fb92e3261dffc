/*
 * Appends a begin and an end line for each save to a text file. Both pass through Write, and the
 * first error is kept by Fail, which stops all further writing.
 */
#include "meta/SaveTrace.h"

#include <cerrno>
#include <cstring>

#include "engine/scene/Log.h"

// Append mode keeps the lines of earlier sessions.
SaveTrace::SaveTrace(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "a")) {
    if (!file_) Fail("cannot open the save trace " + path_);
}

void SaveTrace::Begin(const char* kind, const std::string& state) {
    Write(std::string("begin ") + kind + " " + state + "\n");
}

void SaveTrace::End(const char* kind, bool saved) {
    Write(std::string("end ") + kind + (saved ? " saved\n" : " failed\n"));
}

// Flushed line by line: what was written survives the process being killed right after.
void SaveTrace::Write(const std::string& line) {
    if (!file_ || !error_.empty()) return;
    if (std::fputs(line.c_str(), file_.get()) < 0 || std::fflush(file_.get()) != 0)
        Fail("cannot write the save trace " + path_);
}

// Call it right after the failing operation: the reason comes from errno, which later library
// calls may change.
void SaveTrace::Fail(const std::string& what) {
    error_ = what + ": " + std::strerror(errno);
    engine::Log::Warning(error_ + "; saves are not traced");
}
