#pragma once
// The first run. At the creation of its object, while the stored "VeryFirstTime" is 0, it
// writes the starting settings and then the records and ownership tags of the three created
// fighters; "Created_Fighter" is the last write. From then on it does nothing until the reset
// clears the settings. Its scene must run before any screen reads a created fighter's record
// or the ownership list.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace fighters {

class CreateNewPlayer : public engine::Behaviour {
  public:
    // Every template of "Fighters" in load order (filled by CreateNewFighters).
    std::vector<engine::Handle<engine::GameObject>> AllFighters;
    // The created fighters' templates: the last flagged one of each class wins.
    engine::Handle<engine::GameObject> Light_Weight;
    engine::Handle<engine::GameObject> Middle_Weight;
    engine::Handle<engine::GameObject> Heavy_Weight;
    // Names whose leftover tag "<d>.txt?tag=<d>" the first run removes (set in the scene).
    std::vector<std::string> DemoFighters;
    // Shown when coins are converted into silver.
    engine::Handle<engine::GameObject> DemoThankYouBanner;
    // Shows the converted silver amount.
    engine::Handle<engine::Text> Silver;

    void Awake() override;

    // Writes the record (first-run values) and then the ownership tag of each created
    // fighter whose record file is missing, then sets "Created_Fighter". An existing record
    // is left alone, and so is its tag.
    void CreateNewFighters();

    static void Reflect(engine::ClassBuilder<CreateNewPlayer>& c);

  private:
    void CreateFighters();
};

}  // namespace fighters
