/*
 * Edits the name, surname and country of the created fighter in the current slot. Start loads the
 * flags once, and RefreshAll then shows the stored record and finds its country in the flag list.
 * Typed names are held in PlayerName and PlayerSurName until a save call writes them, whereas a
 * country swipe is stored at once. Fighter_File_Name links these paths: it selects the record, and
 * while it is empty nothing is saved.
 */
#include "fighters/PlayerInfoScript.h"

#include "fighters/Create_CustomizeCharacter.h"
#include "fighters/FighterRecord.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/base/Text.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace fighters {

void PlayerInfoScript::Start() {
    // The flags must be loaded before RefreshAll, which builds the country list from them.
    for (engine::Object* flag : engine::Resources::LoadAll("Flags")) flagObjects.emplace_back(flag);
    RefreshAll();
    // An unset value reads as 0, so the border is switched on at the first visit only. The mark is
    // stored even when no border object is assigned.
    if (engine::StoredSettings::GetInt("FirstTimeCustomiatzation") == 0) {
        if (ActivateBorderGO) ActivateBorderGO->setActive(true);
        engine::StoredSettings::SetInt("FirstTimeCustomiatzation", 1);
    }
}

// The record is loaded before the country search, because the search compares with the label that
// loading has just filled. When the slot gives no file name, the previous Fighter_File_Name stays.
void PlayerInfoScript::RefreshAll() {
    const std::string file =
        Create_CustomizeCharacter::SlotFileName(Create_CustomizeCharacter::CurrentSlot());
    if (!file.empty()) {
        Fighter_File_Name = file;
        LoadMySavedPlayer(file);
    }
    Country_List.clear();
    // Takes every second object: of six loaded flags, those at 0, 2 and 4 give the names. The list
    // therefore depends on the order in which the folder is loaded.
    for (size_t i = 0; i < flagObjects.size(); i += 2)
        if (engine::Object* flag = flagObjects[i].get()) Country_List.push_back(flag->name());
    if (!Country_Text) return;
    // If no name matches, SwapCountryInt keeps its old value and the next swipe starts from there.
    for (size_t i = 0; i < Country_List.size(); ++i)
        if (Country_List[i] == Country_Text->text()) SwapCountryInt = static_cast<int>(i);
}

void PlayerInfoScript::LoadMySavedPlayer(const std::string& SaveFileName) {
    // The file check needs the extension, while the record keys are built from the bare name.
    if (!engine::SaveFiles::Exists(SaveFileName + ".txt")) return;
    // All three values are read before any label changes, so a read that throws leaves the display
    // as it was.
    const auto name = engine::SaveFiles::Load<std::string>(RecordKey(SaveFileName, "ShownName"));
    const auto surname = engine::SaveFiles::Load<std::string>(RecordKey(SaveFileName, "Surname"));
    const auto country =
        engine::SaveFiles::Load<std::string>(RecordKey(SaveFileName, "CountryName"));
    if (PlayerNameText) PlayerNameText->setText(name + " " + surname);
    // Stored names go into the placeholders, not into PlayerName or PlayerSurName, which hold only
    // what was typed.
    if (PlaceHolderName) PlaceHolderName->setText(name);
    if (PlcaeHolderSurname) PlcaeHolderSurname->setText(surname);
    if (Country_Text) Country_Text->setText(country);
    if (Country_Text_Border) Country_Text_Border->setText(country);
    if (Country_Image_Border)
        Country_Image_Border->setSprite(
            engine::Resources::Load<engine::Sprite>("Flags/" + country));
}

void PlayerInfoScript::CheckName(engine::InputField* field, std::string& accepted) {
    if (!field) return;
    // The length counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two. A text of exactly kNameLimit units is accepted.
    if (engine::Utf16Length(field->text()) > kNameLimit) {
        // The field notifies again with the restored text, which is then accepted anew.
        field->setText(accepted);
        return;
    }
    accepted = field->text();
}

void PlayerInfoScript::PlayerNameFunc() { CheckName(_PlayerName.get(), PlayerName); }
void PlayerInfoScript::PlayerSurNameFunc() { CheckName(_PlayerSurName.get(), PlayerSurName); }

// Both name buttons end here; tag selects the value within the record.
void PlayerInfoScript::SaveName(const char* tag, const std::string& value) {
    if (Fighter_File_Name.empty()) {
        engine::Log::Warning(std::string("PlayerInfoScript: no created fighter is edited; \"") +
                             tag + "\" is not saved");
        return;
    }
    // Ending an edit without having typed a name must not wipe the stored one.
    if (value.empty()) return;
    engine::SaveFiles::Save(RecordKey(Fighter_File_Name, tag), value);
}

void PlayerInfoScript::SavePlayerName() { SaveName("ShownName", PlayerName); }
void PlayerInfoScript::SavePlayerSurname() { SaveName("Surname", PlayerSurName); }

void PlayerInfoScript::Country_Right_Swipe() { ShowCountry(+1); }
void PlayerInfoScript::Country_Left_Swipe() { ShowCountry(-1); }

void PlayerInfoScript::ShowCountry(int step) {
    // No flags: the picker has nothing to offer and changes nothing.
    if (Country_List.empty()) return;
    if (Fighter_File_Name.empty()) {
        engine::Log::Warning("PlayerInfoScript: no created fighter is edited; the country stays");
        return;
    }
    const int last = static_cast<int>(Country_List.size()) - 1;
    // Wraps at both ends. With three countries last is 2: a right swipe from 2 gives 3 and becomes
    // 0, a left swipe from 0 gives -1 and becomes 2.
    SwapCountryInt += step;
    if (SwapCountryInt > last) SwapCountryInt = 0;
    if (SwapCountryInt < 0) SwapCountryInt = last;
    const std::string& country = Country_List.at(static_cast<size_t>(SwapCountryInt));
    // The flag's name serves as stored value, label text and sprite path alike, so renaming a flag
    // asset separates it from records already saved.
    engine::SaveFiles::Save(RecordKey(Fighter_File_Name, "CountryName"), country);
    if (Country_Text_Border) Country_Text_Border->setText(country);
    if (Country_Text) Country_Text->setText(country);
    if (Country_Image_Border)
        Country_Image_Border->setSprite(
            engine::Resources::Load<engine::Sprite>("Flags/" + country));
}

void PlayerInfoScript::Reflect(engine::ClassBuilder<PlayerInfoScript>& c) {
    using P = PlayerInfoScript;
    c.field("Fighter_File_Name", &P::Fighter_File_Name)
        .field("PlayerNameText", &P::PlayerNameText)
        .field("Country_Text", &P::Country_Text)
        .field("PlaceHolderName", &P::PlaceHolderName)
        .field("PlcaeHolderSurname", &P::PlcaeHolderSurname)
        .field("_PlayerName", &P::_PlayerName)
        .field("_PlayerSurName", &P::_PlayerSurName)
        .field("Country_List", &P::Country_List)
        .field("ActivateBorderGO", &P::ActivateBorderGO)
        .field("Country_Text_Border", &P::Country_Text_Border)
        .field("Country_Image_Border", &P::Country_Image_Border);
    // These names are how buttons and other callers reach the methods without a compiled
    // reference, so a changed string breaks such a binding.
    c.method("RefreshAll", &P::RefreshAll)
        .method("LoadMySavedPlayer", &P::LoadMySavedPlayer)
        .method("PlayerNameFunc", &P::PlayerNameFunc)
        .method("PlayerSurNameFunc", &P::PlayerSurNameFunc)
        .method("SavePlayerName", &P::SavePlayerName)
        .method("SavePlayerSurname", &P::SavePlayerSurname)
        .method("Country_Left_Swipe", &P::Country_Left_Swipe)
        .method("Country_Right_Swipe", &P::Country_Right_Swipe);
}

ENGINE_REGISTER(PlayerInfoScript);

}  // namespace fighters
