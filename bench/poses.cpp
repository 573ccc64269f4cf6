// Prints, for whole seeded fights run in-process, a digest of every transform's local position
// and rotation (their bits) after every frame: a finer check than the round and result lines
// that a speed change leaves each pose as it was. Run it with the builds before and after a
// change and compare the lines.
//   build/release/bench/bench_poses [SEEDS]   (default 5)
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace {

struct Digest {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    void add(float f) {
        uint32_t bits = std::bit_cast<uint32_t>(f);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    void add(const engine::Transform& t) {
        const engine::Vector3 p = t.localPosition();
        const engine::Quaternion q = t.localRotation();
        add(p.x), add(p.y), add(p.z);
        add(q.x), add(q.y), add(q.z), add(q.w);
        for (const engine::Transform* child : t.children()) add(*child);
    }
    void add(const engine::Scene* scene) {
        if (!scene) return;
        for (const engine::GameObject* go : scene->rootObjects())
            if (go) add(*go->transform());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 5;
    for (int s = 1; s <= seeds; ++s) {
        engine::EngineConfig config;
        config.seed = static_cast<uint32_t>(s);
        engine::Engine engine(config);
        app::PrepareAutoplayFight(config.seed);
        std::ostringstream out;
        engine.loadSceneNow(app::AutoplayFightScene());
        engine::GameObject::Create("Autoplay")
            ->addComponent<app::Autoplay>()
            ->configure(&out, config.seed);
        Digest digest;
        long long frames = 0;
        while (!engine.quitRequested() && engine.time() < 1200) {
            engine.step();
            digest.add(engine.activeScene());
            digest.add(engine.persistentScene());
            ++frames;
        }
        std::printf("seed %d: %lld frames, poses %016llx\n", s, frames,
                    static_cast<unsigned long long>(digest.h));
    }
    return 0;
}
