#pragma once
// The creator's identity panel: first name, surname and country of the created fighter being
// edited. It sits on the creator object beside Create_CustomizeCharacter.
//
// Names: each input field's value-changed event runs its check (PlayerNameFunc,
// PlayerSurNameFunc): more than 10 UTF-16 units puts the last accepted text back, anything
// else becomes the accepted text. The end of an edit runs the save (SavePlayerName,
// SavePlayerSurname), which stores the accepted text as "ShownName" or "Surname". Nothing
// else saves a name: the typed names are the creator's only state not yet in the record.
// Country: the picker steps through the "Flags" assets and stores "CountryName" at once.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace fighters {

class PlayerInfoScript : public engine::Behaviour {
  public:
    static constexpr int kNameLimit = 10;  // UTF-16 units; ten are accepted, eleven are not

    // The record file name of the slot being edited; "" while none is.
    std::string Fighter_File_Name;
    // Set in the scene: first name, a blank and surname.
    engine::Handle<engine::Text> PlayerNameText;
    // Set in the scene: the current country's name.
    engine::Handle<engine::Text> Country_Text;
    // Set in the scene: the placeholder texts of the two input fields.
    engine::Handle<engine::Text> PlaceHolderName;
    engine::Handle<engine::Text> PlcaeHolderSurname;
    // Set in the scene: the two input fields.
    engine::Handle<engine::InputField> _PlayerName;
    engine::Handle<engine::InputField> _PlayerSurName;
    // The country names: the even entries of "Flags" (each image lists its texture, then its
    // sprite), rebuilt by every RefreshAll.
    std::vector<std::string> Country_List;
    // Set in the scene: the highlight shown on the first opening after installation or reset.
    engine::Handle<engine::GameObject> ActivateBorderGO;
    // Set in the scene: the country picker's label and flag image.
    engine::Handle<engine::Text> Country_Text_Border;
    engine::Handle<engine::Image> Country_Image_Border;

    void Start() override;

    // Loads the slot's names and country into the labels and rebuilds the country list.
    void RefreshAll();
    // Shows the record's names and country; a missing record file changes nothing.
    void LoadMySavedPlayer(const std::string& SaveFileName);

    void PlayerNameFunc();
    void PlayerSurNameFunc();
    void SavePlayerName();
    void SavePlayerSurname();
    void Country_Left_Swipe();
    void Country_Right_Swipe();

    const std::string& playerName() const { return PlayerName; }
    const std::string& playerSurName() const { return PlayerSurName; }
    int swapCountryInt() const { return SwapCountryInt; }

    static void Reflect(engine::ClassBuilder<PlayerInfoScript>& c);

  private:
    // The check of one field: refuses an over-long text by putting `accepted` back.
    void CheckName(engine::InputField* field, std::string& accepted);
    void SaveName(const char* tag, const std::string& value);
    void ShowCountry(int step);

    std::string PlayerName;
    std::string PlayerSurName;
    std::vector<engine::Handle<engine::Object>> flagObjects;
    int SwapCountryInt = 0;
};

}  // namespace fighters
