#pragma once
// The creator's body panel: skin, body normal map, tattoo, weight (fat or muscle) and height of
// the created fighter being edited. It sits on the creator object beside
// Create_CustomizeCharacter, shows each change at once on the creator body and writes it at
// once into the fighter's record ("<Fighter_File_Name>.txt?tag=...").
//
// The offered lists are built once, at Start; the counters are not taken from the loaded
// record, so the first press of a button shows entry 1 of its list whatever the fighter wears.
// The sliders are not moved to the loaded values either: the next slider event writes from
// wherever the slider stands.
//
// Weight, v from 0 to 1 (the class flags cap it): below 0.5 fat = (v - 0.5) x -200, at most 25
// for a lightweight, 50 for a middleweight and 100 for a heavyweight, which above fat 50 shows
// the normal map "Body normal 3"; from 0.5 muscle = (v - 0.5) x 200 with the same caps.
// Height: 195 cm at 0, down to 170 (light), 180 (middle) or 185 cm (heavy) at 1; the body's
// uniform scale is cm / 182.5 x 15.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace fighters {

class Customize_Body : public engine::Behaviour {
  public:
    // Every item of "SkinsPrefab" and the names offered (free from the start).
    std::vector<engine::Handle<engine::GameObject>> AllSkins;
    std::vector<std::string> AvaibleSkins;
    std::vector<engine::Handle<engine::GameObject>> SkinObjects;
    // The record file name of the slot being edited; "" while none is.
    std::string Fighter_File_Name;
    // Set in the scene: the creator body's renderer and its shorts' renderer.
    engine::Handle<engine::SkinnedMeshRenderer> PlayerMesh;
    engine::Handle<engine::SkinnedMeshRenderer> Shorts_Mesh;
    // "NormalMapPrefab" as loaded, every item, and the names offered (free from the start).
    std::vector<engine::Handle<engine::GameObject>> BodyNormalObjects;
    std::vector<engine::Handle<engine::GameObject>> AllBodyNormals;
    std::vector<std::string> AvaibleNormals;
    // "TattoosPrefab" as loaded, every item, and the names offered: free from the start, and
    // again if the tattoo store's list holds the item under its name.
    std::vector<engine::Handle<engine::GameObject>> TattoosObject;
    std::vector<engine::Handle<engine::GameObject>> AllTattoos;
    std::vector<std::string> AvaibleTattoos;
    // The normal map read at the last load; the weight slider's fat side restores it.
    std::string NormalMapName;
    int Skins_Counter = 0;
    int Body_Normal_Counter = 0;
    int TattoosCounter = 0;
    // Set in the scene: the weight scrollbar's object.
    engine::Handle<engine::GameObject> BodySlider;
    // The edited fighter's weight class; the shell sets exactly one.
    bool Lightweightbool = false;
    bool MiddleweightBool = false;
    bool HeavyweightBool = false;
    // Set in the scene: the height scrollbar's object.
    engine::Handle<engine::GameObject> Body_Height_Slider;
    // Set in the scene: the creator body; its uniform scale shows the height.
    engine::Handle<engine::GameObject> Player1GO;
    // The last height from the slider (cm) and its ratio to 182.5 cm.
    float cm_height2 = 0;
    float heightF2 = 0;

    void Start() override;

    // Loads the slot stored as "Current_Custom_Fighter"; another value does nothing.
    void RefreshAll();
    // Shows the record's body; a missing record file changes nothing.
    void LoadMySavedPlayer(const std::string& SaveFileName);

    void SwitchSkin();
    void Switch_Body_Normal();
    void Change_Tattoos();
    // The weight: from BodySlider's scrollbar, or from the change event's value.
    void Body_Weight();
    void Body_Weight_New(float Bodyweight);
    // The height: from Body_Height_Slider's scrollbar, or from the change event's value.
    void Body_Height();
    void Body_Height_Changing(float Value);

    static void Reflect(engine::ClassBuilder<Customize_Body>& c);

  private:
    bool Editing(const char* what) const;
    void Weight(float v);
    void Height(float v);
    void Scale(float ratio);
};

}  // namespace fighters
