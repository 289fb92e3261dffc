/*
 * Sends each logged line to the live captures and then, while echo is on, to stderr. A LogCapture
 * registers itself on construction and leaves on destruction, so its lines are those written in
 * between.
 */
#include "engine/scene/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::vector<LogCapture*>& Captures() {
    // Built on first use, so logging works even while other globals are being initialised.
    static std::vector<LogCapture*> captures;
    return captures;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}

}  // namespace

// Stays outside the unnamed namespace because LogCapture names it as a friend, which opens lines_
// to it.
void AppendToCaptures(LogLevel level, const std::string& text) {
    for (LogCapture* capture : Captures())
        capture->lines_.push_back({level, text});
}

namespace {
void Write(LogLevel level, const std::string& text) {
    AppendToCaptures(level, text);
    if (!Echo()) return;
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Warning ? "warning: " : "", text.c_str());
}
}  // namespace

void Log::Info(const std::string& text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(const std::string& text) {
    Write(LogLevel::Warning, text);
}
void Log::SetEcho(bool echo) {
    Echo() = echo;
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(const std::string& text, LogLevel level) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}
// Lines of either level count, but only when the whole line equals the text.
bool LogCapture::Contains(const std::string& text) const {
    return Count(text) > 0;
}
int LogCapture::Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.text == text; }));
}

}  // namespace engine
