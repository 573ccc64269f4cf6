#pragma once
// Assets loaded by path from content/Resources/.
//
// Each folder has a manifest that lists its entries in an authored order; LoadAll
// returns them in that order, never in the file system's. Every asset exists once per
// run (per engine): each load of a path returns the same mutable instance, and
// references inside assets resolve to those instances. A missing path, or a type that
// does not match, gives null. Asset types register a factory (registerAssetType) in
// the source file of their class; the resource cache owns the instances.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"

namespace engine {

class JsonValue;  // platform/Json.h: the parsed content of one entry
class AssetLoadContext;

// Makes an asset from its entry. `name` is the entry name (the asset's name).
using AssetFactory =
    std::function<std::vector<std::shared_ptr<Object>>(const JsonValue& entry, AssetLoadContext& ctx)>;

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
// The first object at `path` that passes `test` (all of them: test null); null when none.
Object* Load(std::string_view path, TypeTest test = nullptr);
template <class T>
T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, &isOf<T>));
}
// Every object of the folder's entries that passes `test`, in manifest order.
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
}  // namespace Resources

namespace GC {
void Collect();
int collectCalls();
}  // namespace GC

}  // namespace engine
