#pragma once
// The engine's log: plain and warning lines, written to stderr.
//
//   engine::Log::Info("hurryStart");
//   engine::Log::Warning("no sound for that key");
//
// Tests capture what is logged while a LogCapture lives:
//
//   engine::LogCapture capture;
//   ...;
//   EXPECT_TRUE(capture.Contains("hurryStart"));

#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    // When false, lines go only to captures (quiet test runs). On by default.
    static void SetEcho(bool echo);
};

void AppendToCaptures(LogLevel level, const std::string& text);

// Collects every line logged during its lifetime. Captures nest; each sees all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(const std::string& text, LogLevel level) const;
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;

private:
    friend void AppendToCaptures(LogLevel level, const std::string& text);
    std::vector<LogLine> lines_;
};

}  // namespace engine
