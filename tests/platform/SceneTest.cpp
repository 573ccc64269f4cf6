// Scene registry, synchronous and asynchronous loads, surviving objects.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;

namespace {
// Puts each wake and destroy into the shared call list under the object's name, so a test can
// compare the exact order in which a scene switch tears down and builds up.
class Marker : public Behaviour {
  public:
    void Awake() override { calls().push_back(objectName() + ".Awake"); }
    void OnDestroy() override { calls().push_back(objectName() + ".OnDestroy"); }
};

// Both registrations are namespace-scope objects, so they exist before a test asks for a scene by
// name or by build index. The lambda builds the scene's content each time it is loaded.
SceneRegistration first("SceneTestFirst", 901,
                        [] { GameObject::Create("FirstObject")->addComponent<Marker>(); });
SceneRegistration second("SceneTestSecond", 902,
                         [] { GameObject::Create("SecondObject")->addComponent<Marker>(); });
}  // namespace

class Scenes : public testing_support::EngineTest {};

// A load by index is only a request: the old scene stays whole until the frame ends, then its
// objects are destroyed before those of the new scene wake.
TEST_F(Scenes, LoadSwitchesAtEndOfFrame) {
    engine().loadSceneNow("SceneTestFirst");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTestFirst");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 901);
    // Drops what the first load recorded, so the comparison below holds the switch alone.
    calls().clear();
    SceneManager::LoadScene(902);
    EXPECT_NE(GameObject::Find("FirstObject"), nullptr) << "nothing changes before frame end";
    step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"FirstObject.OnDestroy", "SecondObject.Awake"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTestSecond");
    EXPECT_EQ(GameObject::Find("FirstObject"), nullptr);
}

// An unknown name and an unknown index each log one error, hence two, and neither disturbs the
// active scene.
TEST_F(Scenes, UnknownSceneLogsAndStays) {
    engine().loadSceneNow("SceneTestFirst");
    SceneManager::LoadScene("NoSuchScene");
    SceneManager::LoadScene(4711);
    step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTestFirst");
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains("'NoSuchScene' couldn't be loaded"));
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    engine().loadSceneNow("SceneTestFirst");
    auto op = SceneManager::LoadSceneAsync("SceneTestSecond");
    ASSERT_TRUE(op);
    // Cleared before the first step, so the load cannot activate while the loop samples it.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        step();
        progress.push_back(op->progress());
    }
    // Progress grows by 0.3 a frame and is held at 0.9 while activation is barred: steps four and
    // five add nothing. Once activation is allowed, a single step takes it to 1.
    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTestFirst");
    op->allowSceneActivation = true;
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTestSecond");
}

TEST_F(Scenes, SurvivorsKeepAcrossLoadsWithoutWakingAgain) {
    engine().loadSceneNow("SceneTestFirst");
    auto* keep = GameObject::Create("Keeper");
    keep->addComponent<Marker>();
    // Only the parent is handed to DontDestroyOnLoad below; the child survives as part of its
    // hierarchy.
    GameObject::Create("KeeperChild", keep->transform());
    DontDestroyOnLoad(keep);
    // Clears Keeper's own wake, so a second one during the load would show up in the list.
    calls().clear();
    SceneManager::LoadScene("SceneTestSecond");
    step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"FirstObject.OnDestroy", "SecondObject.Awake"}));
    EXPECT_EQ(GameObject::Find("Keeper"), keep);
    EXPECT_NE(GameObject::Find("KeeperChild"), nullptr);
    EXPECT_EQ(keep->scene(), engine().persistentScene());
}

TEST_F(Scenes, RegistryListsByBuildIndex) {
    auto all = SceneRegistry::all();
    // Gives the index of a name in the list, or the list's size when it is absent. Only relative
    // positions are compared, so other registered scenes do not matter.
    auto pos = [&](const char* n) {
        return std::find_if(all.begin(), all.end(), [&](auto* e) { return e->name == n; }) -
               all.begin();
    };
    EXPECT_LT(pos("SceneTestFirst"), pos("SceneTestSecond"));
    EXPECT_EQ(SceneRegistry::find(902)->name, "SceneTestSecond");
}
