#pragma once
// The verification gate against the loopback stand-in: a stand-in on a free port of 127.0.0.1,
// the gate's settings file in the engine's data folder, the real first scene, and frames
// stepped until something shows (bounded in real time, as replies arrive in real time).
#include <chrono>
#include <string>
#include <thread>

#include "VerifyStandIn.h"
#include "framework/AntiaddictionComponent.h"
#include "framework/GameEntry.h"
#include "framework/VerificationConfig.h"
#include "framework/VerifiedPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputPlayback.h"
#include "platform/ui/UI.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework_test {

// A valid app code of the stand-in's account: 32 lowercase hex digits.
inline const std::string kAppCode = "0123456789abcdef0123456789abcdef";

class GateTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_GT(standIn.Start(0), 0);
        for (auto& id : standin::VerifyStandIn::DefaultTable()) standIn.Add(id);
    }
    void TearDown() override {
        standIn.Stop();
        FrameworkTest::TearDown();
    }

    void writeConfig(float timeout = 2.0f) {
        Tarnwell::VerificationConfig c;
        c.identityCheckUrl = standIn.identityCheckUrl();
        c.appCode = kAppCode;
        c.playTimeUrl = standIn.baseUrl();
        c.timeoutSeconds = timeout;
        Tarnwell::VerificationConfig::Write(
            engine().dataDir() / Tarnwell::VerificationConfig::kFileName, c);
    }
    // Loads the first scene with the stand-in configured and runs its first frame.
    void startGame(float timeout = 2.0f) {
        writeConfig(timeout);
        engine().loadSceneNow(*engine::SceneRegistry::find(0));
        step();
    }

    // Steps frames until `done` holds, at most `seconds` of real time.
    bool waitFor(const std::function<bool()>& done, double seconds = 5.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps `frames` frames, letting replies that arrive meanwhile complete.
    void stepRealtime(int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Tarnwell::AntiaddictionComponent* gate() {
        return Tarnwell::GameEntry::Antiaddiction<Tarnwell::AntiaddictionComponent>();
    }
    Tarnwell::VerifiedPanel* panel() {
        engine::GameObject* c = engine::GameObject::Find("CanvasVerified");
        return c ? c->getComponent<Tarnwell::VerifiedPanel>() : nullptr;
    }
    bool active(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    std::string textAt(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    std::string scene() { return engine::SceneManager::GetActiveScene().name; }

    // Types a name and number into the form and presses confirm, as a player does.
    void enter(const std::string& name, const std::string& number) {
        auto* p = panel();
        ASSERT_NE(p, nullptr);
        p->IptFieldUserName->SetTextWithoutNotify(name);
        p->IptFieldIdentityNum->SetTextWithoutNotify(number);
        engine::UiQuery::clickWidget(*p->BtnConfirm.get());
        step();
    }

    static constexpr const char* kForm = "Game Framework/Antiaddiction/CanvasVerified/Panel_Verified";
    static constexpr const char* kError =
        "Game Framework/Antiaddiction/CanvasVerified/Panel_Verified/TextError";
    static constexpr const char* kCurfew = "Game Framework/Antiaddiction/CanvasVerified/Panel_Curfew";
    static constexpr const char* kTips = "Game Framework/Antiaddiction/CanvasVerified/Panel_Tips";
    static constexpr const char* kLoading =
        "Game Framework/Antiaddiction/CanvasLoading/Panel_Loading";

    standin::VerifyStandIn standIn{kAppCode};
};

}  // namespace framework_test
