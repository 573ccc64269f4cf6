#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
int& echoOverride() {
    static int value = -1;  // -1: echo only when nothing captures
    return value;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

namespace Log {
void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

void Write(LogLevel level, std::string_view message) {
    for (LogCapture* c : captures()) c->entries_.push_back({level, std::string(message)});
    bool echo = echoOverride() < 0 ? captures().empty() : echoOverride() == 1;
    if (echo) {
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void SetEcho(bool echo) { echoOverride() = echo ? 1 : 0; }
}  // namespace Log

LogCapture::LogCapture() { captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& list = captures();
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
