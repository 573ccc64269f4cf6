#pragma once
// The creator's hair panel: hair, beard, hair colour and beard colour of the created fighter
// being edited. It sits on the creator object beside Create_CustomizeCharacter, shows each
// change at once on the creator body and writes it at once into the fighter's record.
//
// Hair and beard objects are the direct children of the body's head bone "Bip001 Head", named
// after their catalogue items. Offered: hair free from the start or in "ALL_MY_HAIRS.txt";
// beards free from the start only. "NoHair" belongs to both the hair and the beard objects, so
// changing either switches it off.
//
// Colours are hair colour codes 0 to 14, cycled 1, 2, ..., 14, 0; their RGBA comes from the
// scratch fighter DummyGO. The hair colour button recolours hair and beard and writes only
// "ColorEnum"; the beard colour button recolours the beard and writes "ColorEnum_Beard"; a
// beard picked with the beard button takes the stored "ColorEnum". Only this panel's load
// reads "ColorEnum_Beard" (for a skinned beard); everywhere else a beard shows the hair colour.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Transform;
}

namespace fighters {

class Custom_Hairs_Beards : public engine::Behaviour {
  public:
    static constexpr int kLastColor = 14;

    // Set in the scene: the creator body.
    engine::Handle<engine::GameObject> PlayerGO;
    // "HairsPrefab" as loaded and every hair item.
    std::vector<engine::Handle<engine::GameObject>> ObjectHairs;
    std::vector<engine::Handle<engine::GameObject>> AllHairs_Prefab;
    // The body's hair objects (head-bone children but the head nub and the beards) and beard
    // objects (the four beards and "NoHair").
    std::vector<engine::Handle<engine::GameObject>> AllHairs;
    std::vector<engine::Handle<engine::GameObject>> AllBeards;
    // The names offered.
    std::vector<std::string> Avaible_Hairs;
    std::vector<std::string> Avaible_Beards;
    // "BeardsPrefab" as loaded and every beard item.
    std::vector<engine::Handle<engine::GameObject>> ObjectBeards;
    std::vector<engine::Handle<engine::GameObject>> AllBeards_Prefab;
    int Hair_Counter = 0;
    // The hair object shown, or none.
    engine::Handle<engine::Transform> Find_Hair;
    int Beard_Counter = 0;
    // The beard object shown, or none.
    engine::Handle<engine::Transform> Find_Beard;
    // The code the hair colour button set last; not taken from the record.
    int Color_Counter = 0;
    // Set in the scene: an object with a FighterStats that turns codes into colours.
    engine::Handle<engine::GameObject> DummyGO;
    // The record file name of the slot being edited; "" while none is.
    std::string Fighter_File_Name;
    // The code the beard colour button set last; not taken from the record.
    int Color_Beard_Counter = 0;

    void Start() override;

    // Builds the offered lists and the body's hair and beard objects, then RefreshAll.
    void Get_Hairs_beards();
    // Loads the slot stored as "Current_Custom_Fighter"; another value loads nothing.
    void RefreshAll();
    // Shows the record's hair and beard in their colours; a missing record file changes nothing.
    void LoadMySavedPlayer(const std::string& SaveFileName);

    void ChangeHairs();
    void ChangeBeard();
    void Change_Hair_Color();
    void Change_Beard_Color();

    static void Reflect(engine::ClassBuilder<Custom_Hairs_Beards>& c);

  private:
    bool Editing(const char* what) const;
    engine::Transform* HeadBone() const;
    // The RGBA of a colour code, as the scratch fighter's colour look-up gives it.
    engine::Color ColorOf(int code);
};

}  // namespace fighters
