// The verification services' stand-in for development: `verify-stand-in PORT APPCODE` serves
// the default identity table on 127.0.0.1:PORT until interrupted, and two test pictures for the
// texture download aid at /images/test.png and /images/test.jpg.
#include <stb_image_write.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "VerifyStandIn.h"

namespace {
// Volatile sig_atomic_t is what a signal handler may portably write; main's loop polls it.
volatile std::sig_atomic_t stop = 0;

// A 64 x 64 red and gold checkerboard as PNG (jpeg false) or JPEG.
std::string checkerboard(bool jpeg) {
    constexpr int kSide = 64;
    std::vector<unsigned char> rgb(kSide * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Squares are 8 pixels wide: (0, 0) gives 0 and is red, (8, 0) gives 1 and is gold.
            const bool red = ((x / 8) + (y / 8)) % 2 == 0;
            unsigned char* p = &rgb[static_cast<size_t>((y * kSide + x) * 3)];
            p[0] = red ? 200 : 240;
            p[1] = red ? 30 : 190;
            p[2] = red ? 30 : 40;
        }
    std::string out;
    // stb_image_write hands over the encoded picture in one or more pieces, so each is appended to
    // the string passed as context.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<size_t>(size));
    };
    if (jpeg)
        stbi_write_jpg_to_func(append, &out, kSide, kSide, 3, rgb.data(), 90);
    else
        stbi_write_png_to_func(append, &out, kSide, kSide, 3, rgb.data(), kSide * 3);
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: verify-stand-in PORT APPCODE\n");
        return 2;
    }
    standin::VerifyStandIn server(argv[2]);
    // Identities and pictures go in before Start, so the first request already finds them.
    for (auto& id : standin::VerifyStandIn::DefaultTable()) server.Add(id);
    server.ServeImage("test.png", checkerboard(false), "image/png");
    server.ServeImage("test.jpg", checkerboard(true), "image/jpeg");
    // atoi turns text that is no number into 0, and port 0 picks a free one; hence the message
    // below prints the port returned, not the argument.
    int port = server.Start(std::atoi(argv[1]));
    if (port <= 0) {
        std::fprintf(stderr, "verify-stand-in: cannot listen on 127.0.0.1:%s\n", argv[1]);
        return 1;
    }
    std::printf("verify-stand-in listening on 127.0.0.1:%d\n", port);
    for (auto& id : standin::VerifyStandIn::DefaultTable())
        std::printf("  %s %s born %s\n", id.number.c_str(), id.name.c_str(), id.birthday.c_str());
    // Output to a pipe is buffered; without the flush a waiting reader would not learn the port
    // while the loop runs.
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { stop = 1; });
    std::signal(SIGTERM, [](int) { stop = 1; });
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
