#pragma once
// The engine log: one stream of information, warning and error lines (UTF-8).
// Lines go to stderr unless a LogCapture is alive; tests capture them to read back. A run of
// the app also writes every line to a log file (SetFile) and keeps stderr to the levels it
// asks for (SetStderrLevel). Lines written out carry their level and the engine's frame:
// "[frame 42] warning: text" (Format).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
// When false (the default while a capture is alive), lines are not echoed to stderr.
void SetEcho(bool echo);
// Lines below this level are not echoed to stderr (Info, the default, echoes all).
void SetStderrLevel(LogLevel minimum);
// Every line from now on is also appended to this file (created, truncated); an empty path
// closes it. False when it cannot be opened (the log then goes on without it).
bool SetFile(const std::filesystem::path& path);
// The frame number stamped on written lines; without a source (or when it gives a negative
// number) lines carry no frame.
void SetFrameSource(long long (*frame)());
// "[frame N] info: message"; N < 0 leaves the frame out.
std::string Format(LogLevel level, long long frame, std::string_view message);
}  // namespace Log

// Collects every line logged while it lives (captures nest; each sees all lines).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    // Lines at exactly this level.
    std::vector<std::string> lines(LogLevel level) const;
    // True if some line at this level (any level when unset) contains `text`.
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    size_t count(LogLevel level) const;
    void clear() { entries_.clear(); }

  private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogEntry> entries_;
};

}  // namespace engine
