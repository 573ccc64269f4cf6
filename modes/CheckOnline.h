#pragma once
// The connection check of menu scenes that want one. When the scene starts (and on
// ApplicationPause), unless the stored "NoCommercial" is non-zero: with a connection the
// objects of OfflineGO are hidden; without one they are shown, and so is the no-connection
// notice (it stays up when the connection comes back).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class LoadLevel;

class CheckOnline : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> OfflineGO;  // editor
    engine::Handle<engine::GameObject> NoInternetBorderGO;      // editor
    engine::Handle<engine::GameObject> LoadLevelGO;             // editor
    engine::Handle<LoadLevel> loadlevelscript;                  // editor

    void Start() override;
    // The check again; public, nothing in the game calls it.
    void ApplicationPause();

    static void Reflect(engine::ClassBuilder<CheckOnline>& c);

  private:
    void check();
};

}  // namespace modes
