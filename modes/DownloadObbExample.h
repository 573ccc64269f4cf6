#pragma once
// The variant launcher: every frame it shows the state of the main and patch expansion files
// in InfoText, shows the download button while either is missing, and loads "MainMenu" once
// both are there. DownloadPressed (the button) starts the download.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace modes {

class DownloadObbExample : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> InfoText;        // editor
    engine::Handle<engine::GameObject> ButtonGO;  // editor

    void Update() override;
    void DownloadPressed();

    static void Reflect(engine::ClassBuilder<DownloadObbExample>& c);

  private:
    void setInfo(const std::string& text);
};

}  // namespace modes
