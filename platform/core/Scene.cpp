/*
 * Keeps the process-wide list of scene builders and gives game code free functions for loading
 * scenes. Registration fills one static list, which the lookups scan in the order entries were
 * added. The SceneManager functions hold no state of their own: they pass requests to the current
 * engine, so an engine must be current when they are called.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"

namespace engine {

namespace {
// The list is created on first use, so a registration object in another source file can add to it
// during static initialisation, whatever order the files initialise in.
std::vector<std::unique_ptr<SceneEntry>>& entries() {
    static std::vector<std::unique_ptr<SceneEntry>> list;
    return list;
}
}  // namespace

void SceneRegistry::add(std::string name, int buildIndex, SceneBuilder build) {
    for (auto& e : entries())
        if (e->name == name) {
            // A repeated name overwrites the entry in place, so pointers handed out earlier by
            // find or all stay valid and see the new builder.
            e->buildIndex = buildIndex;
            e->build = std::move(build);
            return;
        }
    entries().push_back(
        std::make_unique<SceneEntry>(SceneEntry{std::move(name), buildIndex, std::move(build)}));
}

const SceneEntry* SceneRegistry::find(std::string_view name) {
    for (auto& e : entries())
        if (e->name == name) return e.get();
    return nullptr;
}

const SceneEntry* SceneRegistry::find(int buildIndex) {
    // Negative means the scene has no build index; several entries may share -1, so it never
    // matches one.
    if (buildIndex < 0) return nullptr;
    for (auto& e : entries())
        if (e->buildIndex == buildIndex) return e.get();
    return nullptr;
}

std::vector<const SceneEntry*> SceneRegistry::all() {
    std::vector<const SceneEntry*> out;
    for (auto& e : entries()) out.push_back(e.get());
    std::sort(out.begin(), out.end(), [](const SceneEntry* a, const SceneEntry* b) {
        // Entries without an index sort last: indices 2, -1, 0 come out as 0, 2, -1. Equal keys
        // fall back to the name.
        int ai = a->buildIndex < 0 ? 1 << 30 : a->buildIndex;
        int bi = b->buildIndex < 0 ? 1 << 30 : b->buildIndex;
        return ai != bi ? ai < bi : a->name < b->name;
    });
    return out;
}

Scene::~Scene() = default;

namespace SceneManager {
void LoadScene(std::string_view name) { Engine::current().loadScene(name); }
void LoadScene(int buildIndex) { Engine::current().loadScene(buildIndex); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) {
    return Engine::current().loadSceneAsync(name);
}
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
    // The index is turned into a name here, and an unknown one returns null, so callers must check
    // before reading progress.
    const SceneEntry* e = SceneRegistry::find(buildIndex);
    if (!e) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    return Engine::current().loadSceneAsync(e->name);
}
SceneInfo GetActiveScene() {
    Scene* s = Engine::current().activeScene();
    if (!s) return {};
    return {s->name(), s->buildIndex()};
}
int sceneCountInBuildSettings() {
    int n = 0;
    for (const SceneEntry* e : SceneRegistry::all())
        if (e->buildIndex >= 0) ++n;
    return n;
}
}  // namespace SceneManager

void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::current().dontDestroyOnLoad(object);
}

}  // namespace engine
