#pragma once
// Assets loaded by path from content/Resources/.
//
// Each folder has a manifest that lists its entries in an authored order; LoadAll
// returns them in that order, never in the file system's. Every asset exists once per
// run (per engine): each load of a path returns the same mutable instance, and
// references inside assets resolve to those instances. A missing path, or a type that
// does not match, gives null. Asset types register a factory (registerAssetType) in
// the source file of their class; the resource cache owns the instances.
//
// Content format: docs/engine/resources.md. Paths are "Folder/Sub/Name" under Resources/,
// compared exactly (case matters).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class JsonValue;  // platform/base/Json.h: the parsed content of one entry
class AssetLoadContext;
class GameObject;

// Makes an asset from its entry; ctx.name() is the entry name. The cache names every returned
// object after the entry and keeps it for the run (per engine).
using AssetFactory = std::function<std::vector<std::shared_ptr<Object>>(const JsonValue& entry,
                                                                        AssetLoadContext& ctx)>;

// Registers how a content "type" becomes objects. A factory may return several
// objects for one entry (an image gives its texture, then its sprite).
void registerAssetType(std::string typeName, AssetFactory factory);

struct AssetTypeRegistration {
    AssetTypeRegistration(std::string typeName, AssetFactory factory) {
        registerAssetType(std::move(typeName), std::move(factory));
    }
};

namespace Resources {
using TypeTest = bool (*)(const Object*);
template <class T>
bool isOf(const Object* o) {
    return dynamic_cast<const T*>(o) != nullptr;
}
// The first object at `path` that passes `test` (any object: test null); null when none.
// A prefab also answers for the components on its root, so Load<SomeComponent>(path) gives
// that component. A path missing from its folder's manifest gives null without a log line
// (the game probes paths).
Object* Load(std::string_view path, TypeTest test = nullptr);
template <class T>
T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, &isOf<T>));
}
// Every object of the folder's entries that passes `test`, in manifest order (an image
// entry gives its texture, then its sprite). Only the folder's own entries, not those of its
// sub-folders. A path that names an entry instead of a folder gives that entry's objects.
std::vector<Object*> LoadAll(std::string_view folder, TypeTest test = nullptr);
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> out;
    for (Object* o : LoadAll(folder, &isOf<T>)) out.push_back(static_cast<T*>(o));
    return out;
}
// Counted no-ops: the cache keeps every asset for the run.
void UnloadUnusedAssets();
int unloadUnusedAssetsCalls();
// The path an asset was loaded from; "" for objects the cache does not own.
std::string pathOf(const Object* asset);
}  // namespace Resources

// What a factory knows besides its entry: where the entry is, how to reach other assets,
// and where to report problems (log lines carry the entry's path).
class AssetLoadContext {
  public:
    // `path` is "Folder/Name"; `directory` the folder on disk (for files beside the entry).
    // Other loaders (scene builders filling fields) may make their own.
    explicit AssetLoadContext(std::string path, std::filesystem::path directory = {});

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    const std::filesystem::path& directory() const { return directory_; }

    // Another asset, loaded on first use: the first of its objects that passes `test` and,
    // when `typeName` is given, whose class has that name. Null when missing or of another
    // type; an asset that is still being made (a cycle) is refused with an error.
    Object* load(std::string_view path, Resources::TypeTest test = nullptr,
                 std::string_view typeName = {});
    // A reference value: {"$ref": "Folder/Name"} (optionally "$type": "Sprite"), or inside
    // a prefab {"$child": "Path/To/Child"} / {"$child": "Path:ClassName"}. JSON null gives
    // null quietly; anything missing or unfit gives null and a warning.
    // `expected` names the wanted type in the warning.
    Object* resolve(const JsonValue& ref, Resources::TypeTest test,
                    const std::type_info* expected = nullptr);
    template <class T>
    T* resolve(const JsonValue& ref) {
        return static_cast<T*>(resolve(ref, &Resources::isOf<T>, &typeid(T)));
    }

    void warn(std::string message) const;
    void error(std::string message) const;

    // The root of the prefab being built; "$child" paths start here. Null outside prefabs.
    GameObject* prefabRoot() const { return prefabRoot_; }
    void setPrefabRoot(GameObject* root) { prefabRoot_ = root; }

  private:
    std::string path_, name_;
    std::filesystem::path directory_;
    GameObject* prefabRoot_ = nullptr;
};

// Content type "Prefab": a template object tree in the engine's asset store (never active,
// no callbacks; Engine::instantiate copies it). A builder named by the entry's "builder"
// makes the tree under `root`; then the entry's "components" values are applied.
using PrefabBuilder =
    std::function<void(GameObject& root, const JsonValue& entry, AssetLoadContext& ctx)>;
void registerPrefabBuilder(std::string name, PrefabBuilder builder);
const PrefabBuilder* findPrefabBuilder(std::string_view name);

struct PrefabBuilderRegistration {
    PrefabBuilderRegistration(std::string name, PrefabBuilder builder) {
        registerPrefabBuilder(std::move(name), std::move(builder));
    }
};

namespace GC {
void Collect();
int collectCalls();
}  // namespace GC

}  // namespace engine
