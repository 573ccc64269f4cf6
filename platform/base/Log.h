#pragma once
// The engine log: one stream of information, warning and error lines (UTF-8).
// Lines go to stderr unless a LogCapture is alive; tests capture them to read back.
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
