// The verification services' stand-in for development: `verify-stand-in PORT APPCODE` serves
// the default identity table on 127.0.0.1:PORT until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "VerifyStandIn.h"

namespace {
volatile std::sig_atomic_t stop = 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: verify-stand-in PORT APPCODE\n");
        return 2;
    }
    standin::VerifyStandIn server(argv[2]);
    for (auto& id : standin::VerifyStandIn::DefaultTable()) server.Add(id);
    int port = server.Start(std::atoi(argv[1]));
    if (port <= 0) {
        std::fprintf(stderr, "verify-stand-in: cannot listen on 127.0.0.1:%s\n", argv[1]);
        return 1;
    }
    std::printf("verify-stand-in listening on 127.0.0.1:%d\n", port);
    for (auto& id : standin::VerifyStandIn::DefaultTable())
        std::printf("  %s %s born %s\n", id.number.c_str(), id.name.c_str(), id.birthday.c_str());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { stop = 1; });
    std::signal(SIGTERM, [](int) { stop = 1; });
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
