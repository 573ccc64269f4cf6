/*
 * Runs an Xvfb child process and ties its lifetime to an object. start() finds the executable,
 * spawns it with one end of a pipe, and blocks until the server writes its display number there;
 * that number becomes the name. use() then exports the name through the process environment, and
 * the destructor ends the child.
 */
#include "window/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

extern char** environ;

namespace window {

namespace {

// Walks PATH in order and returns the first executable match, or an empty string. An empty entry
// means the current directory, so "/bin::/usr/bin" tries "/bin", "." and "/usr/bin".
std::string findOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace

bool VirtualDisplay::available() { return !findOnPath("Xvfb").empty(); }

std::unique_ptr<VirtualDisplay> VirtualDisplay::start(int width, int height, std::string& error) {
    std::string xvfb = findOnPath("Xvfb");
    if (xvfb.empty()) {
        error = "Xvfb is not installed (scripts/setup.sh installs it)";
        return nullptr;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Xvfb writes the display number it picked to this descriptor; it must survive the exec.
    const int childFd = 3;
    // The copy made by dup2 loses close-on-exec, while the original pipe ends close at the exec.
    posix_spawn_file_actions_adddup2(&actions, fds[1], childFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fd = std::to_string(childFd);
    std::vector<std::string> args = {xvfb,   "-displayfd", fd,    "-screen", "0",
                                     screen, "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged until the spawn returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // posix_spawn returns its error code, hence strerror(rc) and not errno.
    if (rc != 0) {
        ::close(fds[0]);
        error = std::string("cannot start Xvfb: ") + std::strerror(rc);
        return nullptr;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number may come in pieces, so read up to the newline: "99\n" gives ":99". With our write
    // end closed, read returns 0 if Xvfb exits early.
    while (number.find('\n') == std::string::npos) {
        if (::poll(&p, 1, 10000) <= 0) break;
        char buf[32];
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        error = "Xvfb did not report a display";
        return nullptr;
    }
    return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(pid, ":" + number));
}

// Waiting after the signal reaps the child, so no zombie stays behind.
VirtualDisplay::~VirtualDisplay() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

// Call before SDL's video starts, since it reads these variables then.
void VirtualDisplay::use() const {
    ::setenv("DISPLAY", name_.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
}

}  // namespace window
