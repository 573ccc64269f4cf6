#pragma once
// Static facade over the current engine's tagged save files (SaveFileStore).
// Paths read "File.txt?tag=Key". Load of a missing file or tag, or of another type,
// throws SaveFileError (the engine logs it and abandons the callback).
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/storage/Storage.h"

namespace engine::SaveFiles {

inline SaveFileStore& store() { return Engine::current().storage().saves(); }
template <class T>
void Save(const std::string& path, const T& value) {
    store().Save(path, value);
}
inline void Save(const std::string& path, const char* value) { store().Save(path, value); }
template <class T>
T Load(const std::string& path) {
    return store().Load<T>(path);
}
inline bool Exists(const std::string& path) { return store().Exists(path); }
inline void Delete(const std::string& path) { store().Delete(path); }
inline void DeleteDefaultFolder() { store().DeleteDefaultFolder(); }
inline std::vector<std::string> Tags(const std::string& file) { return store().Tags(file); }

}  // namespace engine::SaveFiles
