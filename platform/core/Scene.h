#pragma once
// Scenes: named builders registered with a build index, the loaded scene that owns
// its objects, and the SceneManager facade the game calls.
//
// A synchronous load switches at the end of the current frame. An asynchronous one
// reports progress over later frames (stopping at 0.9 while activation is held back)
// and switches at the end of the frame it completes in. Objects marked to survive
// loads are kept; everything else is destroyed with the old scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Object;

using SceneBuilder = std::function<void()>;

struct SceneEntry {
    std::string name;
    int buildIndex = -1;
    SceneBuilder build;
};

// Scene builders register here at start-up (one SceneRegistration per scene).
class SceneRegistry {
  public:
    static void add(std::string name, int buildIndex, SceneBuilder build);
    static const SceneEntry* find(std::string_view name);
    static const SceneEntry* find(int buildIndex);
    static std::vector<const SceneEntry*> all();  // by build index, then name
};

struct SceneRegistration {
    SceneRegistration(std::string name, int buildIndex, SceneBuilder build) {
        SceneRegistry::add(std::move(name), buildIndex, std::move(build));
    }
};

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    // Every object this scene owns, destroyed ones included until it unloads.
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    bool isPersistent() const { return persistent_; }
    bool isAssetStore() const { return assetStore_; }

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    int buildIndex_;
    bool persistent_ = false;
    bool assetStore_ = false;
    std::vector<GameObject*> roots_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::shared_ptr<Component>> graveyard_;  // destroyed components
};

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

  private:
    friend class Engine;
    std::string scene_;
    int framesLeft_ = 0;
    int framesTotal_ = 1;
    float progress_ = 0;
    bool done_ = false;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    bool isValid() const { return buildIndex >= 0 || !name.empty(); }
};

namespace SceneManager {
// Unknown names and indices log an error and load nothing.
void LoadScene(std::string_view name);
void LoadScene(int buildIndex);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
SceneInfo GetActiveScene();
int sceneCountInBuildSettings();
}  // namespace SceneManager

// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
