#pragma once
// The creator's shell, on the creator object of "Customization" with the identity panel
// (PlayerInfoScript) and the three look panels (Customize_Body, Custom_Clothes,
// Custom_Hairs_Beards). It picks the created fighter being edited (the slot stored as
// "Current_Custom_Fighter": 0 light, 1 middle, 2 heavy weight; unset reads as 0), makes sure
// its record exists, loads it into the dummy fighter and dresses the preview body from it.
//
// Order: the opening runs at Awake; the panels load their own values at their Start, so
// their loads come after the shell has dressed the preview. A weight-class button loads the
// slot, dresses the preview, stores the slot, refreshes the identity panel and the three
// look panels in that order and only then sets the body-class flags of Customize_Body.
//
// Every change reaches the record tag by tag in the handler that makes it; leaving the scene
// needs no save.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace fighters {

class FighterStats;

class Create_CustomizeCharacter : public engine::Behaviour {
  public:
    // Every template of "Fighters", in load order (appended at the opening).
    std::vector<engine::Handle<engine::GameObject>> AllFighters;
    // The created fighters' templates; the last flagged one of each class wins.
    engine::Handle<engine::GameObject> Light_Weight;
    engine::Handle<engine::GameObject> Middle_Weight;
    engine::Handle<engine::GameObject> Heavy_Weight;
    // Set in the scene: the fighter object whose FighterStats receives the loaded record.
    engine::Handle<engine::GameObject> TestDummyGO;
    // Set in the scene: the preview's labels.
    engine::Handle<engine::Text> Player1Country;
    engine::Handle<engine::Text> Player1Style;
    engine::Handle<engine::Text> Player1Name;
    // Set in the scene: one image per weight class, light, middle, heavy.
    std::vector<engine::Handle<engine::Image>> WeightImageList;
    // Set in the scene: the preview body, a body visual whose descendant "Mesh" is the
    // skinned body.
    engine::Handle<engine::GameObject> Player1GO;

    void Awake() override;

    // The three weight-class buttons.
    void ShowLightWeight();
    void ShowMiddleWeight();
    void ShowHeavyWeight();

    // The creator's record reader: overlays the record onto the FighterStats of
    // `FighterTest` and remembers it as the current fighter.
    void Load_Custom_Fighter(engine::GameObject* FighterTest, const std::string& Fighter_File_Name);
    // The creator's record writer, for a slot without a record: the template's values, no face
    // blends, both colours Green.
    void Save_Custom_SaveFile(engine::GameObject* Fighter, const std::string& Fighter_File_Name);
    // Shows the current fighter: labels, weight images, the body's scale for the screen's
    // aspect, and the dressing of `Player1GO`.
    void CreatePlayer1(engine::GameObject* Player1GO);
    // The creator's variant of the appearance applier: no tattoo, only the fat and muscle
    // blends, the shorts' renderer switched off for a fighter without shorts.
    void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                        engine::GameObject* PlayerGO);

    // The fighter the preview shows (the dummy's FighterStats); null until a record is loaded.
    FighterStats* dummyFighter() const { return DummyFighter.get(); }

    // The record file name of a slot ("My_LW_Fighter", ...), or "" for any other value.
    static std::string SlotFileName(int slot);
    // The stored slot; 0 when "Current_Custom_Fighter" is unset.
    static int CurrentSlot();

    static void Reflect(engine::ClassBuilder<Create_CustomizeCharacter>& c);

  private:
    void ShowWeight(int slot);
    void SetBodyClass(int slot);
    // Writes the creator's default record from the slot's template; false without one.
    bool WriteDefault(int slot);
    engine::GameObject* TemplateOf(int slot) const;

    engine::Handle<FighterStats> DummyFighter;
};

}  // namespace fighters
