// Checks Mathf::SinCos against Mathf::Sin and Mathf::Cos, bit for bit, for every float from -1
// to 1 (its series covers up to pi/4) and 20 million random bit patterns: run it after a C
// library or compiler change. Exits 1 on any difference.
//   build/release/bench/bench_sincos
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "platform/math/Mathf.h"

namespace {

std::atomic<long long> differ{0};

void check(float f) {
    float s = 0.0f, c = 0.0f;
    engine::Mathf::SinCos(f, s, c);
    const float sin = engine::Mathf::Sin(f), cos = engine::Mathf::Cos(f);
    if (std::memcmp(&s, &sin, sizeof s) != 0 || std::memcmp(&c, &cos, sizeof c) != 0)
        if (differ++ < 10) std::printf("differs at %a: %a %a, not %a %a\n", f, s, c, sin, cos);
}

}  // namespace

int main() {
    uint32_t top = 0;
    const float one = 1.0f;
    std::memcpy(&top, &one, sizeof top);
    const unsigned threads = 6;
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < threads; ++k)
        workers.emplace_back([=] {
            for (uint32_t u = k; u <= top; u += threads) {
                float f = 0.0f;
                std::memcpy(&f, &u, sizeof f);
                check(f);
                check(-f);
            }
        });
    for (std::thread& w : workers) w.join();
    std::mt19937 bits(9);
    for (int i = 0; i < 20000000; ++i) {
        const uint32_t u = bits();
        float f = 0.0f;
        std::memcpy(&f, &u, sizeof f);
        check(f);
    }
    std::printf("%u floats from -1 to 1 and 20000000 random ones: %lld differ\n", 2 * top + 2,
                static_cast<long long>(differ));
    return differ == 0 ? 0 : 1;
}
