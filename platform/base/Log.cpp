/*
 * Sends each log line to the live captures, stderr and an optional file. Info, Warning and Error
 * all go through Write, which first stores the message in the registered LogCapture objects, then
 * decides where else it goes, and only then builds the text with Format. The settings are
 * function-local statics that the Set functions assign and Write reads, so a change applies from
 * the next line written.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace engine {

namespace {
// Holds raw pointers it does not own; each LogCapture adds itself when built and removes itself
// when destroyed.
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
int& echoOverride() {
    static int value = -1;  // -1: echo only when nothing captures
    return value;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}
LogLevel& stderrLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
std::ofstream& logFile() {
    static std::ofstream file;
    return file;
}
long long (*&frameSource())() {
    // Returns a reference to the stored function pointer, so SetFrameSource can assign through it
    // and Write can call it.
    static long long (*source)() = nullptr;
    return source;
}
}  // namespace

namespace Log {
void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

void Write(LogLevel level, std::string_view message) {
    // Captures take the message before any filtering, so the stderr level never hides a line from
    // them.
    for (LogCapture* c : captures()) c->entries_.push_back({level, std::string(message)});
    bool echo = echoOverride() < 0 ? captures().empty() : echoOverride() == 1;
    // The level applies even after SetEcho(true).
    echo = echo && level >= stderrLevel();
    std::ofstream& file = logFile();
    // With nowhere to write, return before calling the frame source or formatting.
    if (!echo && !file.is_open()) return;
    const long long frame = frameSource() ? frameSource()() : -1;
    const std::string line = Format(level, frame, message);
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (file.is_open()) {
        file << line << '\n';
        // Warnings and errors reach the disk at once, so a crash right after keeps them.
        if (level != LogLevel::Info) file.flush();
    }
}

void SetEcho(bool echo) { echoOverride() = echo ? 1 : 0; }

void SetStderrLevel(LogLevel minimum) { stderrLevel() = minimum; }

bool SetFile(const std::filesystem::path& path) {
    std::ofstream& file = logFile();
    if (file.is_open()) file.close();
    if (path.empty()) return true;
    std::error_code ec;
    // The error_code form does not throw; if the folder could not be made, the open below fails
    // and gives false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    file.clear();
    file.open(path, std::ios::out | std::ios::trunc);
    return file.is_open();
}

void SetFrameSource(long long (*frame)()) { frameSource() = frame; }

std::string Format(LogLevel level, long long frame, std::string_view message) {
    std::string out;
    if (frame >= 0) {
        out.append("[frame ");
        out.append(std::to_string(frame));
        out.append("] ");
    }
    out += levelName(level);
    out += ": ";
    out += message;
    return out;
}
}  // namespace Log

LogCapture::LogCapture() { captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& list = captures();
    // Removal is by pointer, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<std::string> LogCapture::lines(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    });
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

size_t LogCapture::count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
