/*
 * Checks an address, records it and, when launching is on, hands it to xdg-open as a separate
 * process. The check comes first, so a refused address is neither recorded nor started. The record
 * and the launch switch belong to the current engine, and the switch starts off in headless runs.
 */
#include "platform/device/OpenURL.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"

extern char** environ;

namespace engine {

namespace {

struct OpenerState {
    bool launch = !Engine::current().config().headless;
    std::vector<std::string> opened;
};

OpenerState& state() { return Engine::current().service<OpenerState>(); }

bool startsWithScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    // Just the address is lowered, so `scheme` must be given in lower case. The cast is needed
    // because tolower is undefined for negative char values.
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

bool launch(const std::string& url) {
    const char* program = "xdg-open";
    // argv takes writable characters, so the argument points into a local copy.
    std::string arg = url;
    char* argv[] = {const_cast<char*>(program), arg.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself and does not promise to set errno.
    if (err != 0) {
        Log::Warning(std::string("Opening an address: xdg-open could not start (") +
                     std::strerror(err) + ")");
        return false;
    }
    // Reap the opener when it ends, without holding up the frame.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, which is then tried again; any other failure ends the
        // thread.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

namespace UrlOpener {

bool acceptable(std::string_view url) {
    if (!startsWithScheme(url, "http://") && !startsWithScheme(url, "https://") &&
        !startsWithScheme(url, "mailto:"))
        return false;
    for (char ch : url) {
        const auto b = static_cast<unsigned char>(ch);
        if (b <= 0x20 || b == 0x7f) return false;
    }
    return true;
}

void setLaunching(bool launch) { state().launch = launch; }
bool launching() { return state().launch; }
const std::vector<std::string>& openedUrls() { return state().opened; }

}  // namespace UrlOpener

namespace Application {

bool OpenURL(std::string_view url) {
    if (!UrlOpener::acceptable(url)) {
        // Only the scheme is named: an address may carry personal text (a mail body).
        const size_t colon = url.find(':');
        Log::Warning(
            "Opening an address refused: only escaped http, https and mailto "
            "addresses are opened (got one starting '" +
            std::string(url.substr(0, colon == std::string_view::npos ? 0 : colon)) + "')");
        return false;
    }
    OpenerState& s = state();
    // Recorded before the launch, so an address stays in the list even when xdg-open fails to
    // start.
    s.opened.emplace_back(url);
    if (!s.launch) {
        Log::Info("Opening an address (not launched here): " + std::string(url));
        return true;
    }
    return launch(std::string(url));
}

}  // namespace Application

}  // namespace engine
