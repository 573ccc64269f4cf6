#pragma once
// The creator's clothes panel: gloves and shorts of the created fighter being edited. It sits
// on the creator object beside Create_CustomizeCharacter, shows each change at once on the
// creator body and writes it at once into the fighter's record.
//
// Offered: the items free from the start and the items the stores' lists ("ALL_MY_GLOVES.txt",
// "ALL_MY_SHORTS.txt") hold; an owned pair of gloves that is also free is offered twice.
// Shorts entry 0 (the catalogue's first offered item, "NoShorts") stands for no shorts: the
// shorts' renderer is off while it is chosen, and its name is what "Shorts_Name" holds then.
// The fight reads that name as a pair of shorts (only an empty name means none there).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace fighters {

class Custom_Clothes : public engine::Behaviour {
  public:
    // Every item of "GlovesPrefab" and the names offered.
    std::vector<engine::Handle<engine::GameObject>> AvaibleGloves;
    std::vector<std::string> AvaibleGloves_String_list;
    // Every item of "ShortsPrefab" and the names offered; entry 0 stands for no shorts.
    std::vector<engine::Handle<engine::GameObject>> Avaible_Shorts;
    std::vector<std::string> Avaible_Shorts_String;
    // The record file name of the slot being edited; "" while none is.
    std::string Fighter_File_Name;
    // "Gloves_Name" and "Shorts_Name" as read at the last load.
    std::string GlovesName;
    std::string ShortsName;
    int Gloves_Counter = 0;
    // Set in the scene: the creator body's renderer (material 1 is the gloves).
    engine::Handle<engine::SkinnedMeshRenderer> PlayerMesh;
    int ShortsCounter = 0;
    // Set in the scene: the creator body's shorts renderer.
    engine::Handle<engine::SkinnedMeshRenderer> ShortsMesh;

    void Start() override;

    // Loads the slot stored as "Current_Custom_Fighter" (another value loads nothing), then
    // points both counters at the loaded items when they are offered and switches the shorts'
    // renderer on exactly when the shorts counter is not 0.
    void RefreshAll();
    // Shows the record's gloves and shorts; a missing record file changes nothing.
    void LoadMySavedPlayer(const std::string& SaveFileName);

    void Gloves_Change();
    void Shorts_Change();

    static void Reflect(engine::ClassBuilder<Custom_Clothes>& c);

  private:
    bool Editing(const char* what) const;
};

}  // namespace fighters
