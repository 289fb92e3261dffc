#include "meta/SaveTrace.h"

#include "engine/scene/Log.h"

SaveTrace::SaveTrace(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {
    if (!file_) engine::Log::Warning("cannot open the save trace " + path + "; saves are not traced");
}

void SaveTrace::Begin(const char* kind, const std::string& state) {
    Write(std::string("begin ") + kind + " " + state + "\n");
}

void SaveTrace::End(const char* kind, bool saved) {
    Write(std::string("end ") + kind + (saved ? " saved\n" : " failed\n"));
}

// Flushed line by line: what was written survives the process being killed right after.
void SaveTrace::Write(const std::string& line) {
    if (!file_) return;
    std::fputs(line.c_str(), file_.get());
    std::fflush(file_.get());
}
