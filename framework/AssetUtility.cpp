/*
 * Builds asset path strings by putting a name into a fixed template; nothing is loaded or checked
 * for existence here. Config and data table paths choose their extension from a flag, while sprite
 * and dictionary paths insert the name of the current language. That language is looked up on each
 * call, so a path built before a language change still points at the old language's folder.
 */
#include "framework/AssetUtility.h"

#include "framework/GameEntry.h"
#include "framework/LocalizationComponent.h"
#include "framework/Utility.h"

namespace Tarnwell::AssetUtility {

namespace {
std::string currentLanguage() {
    Language language = Language::Unspecified;
    if (LocalizationComponent* l = GameEntry::Localization()) language = l->Language();
    return engine::EnumNames<Tarnwell::Language>::name(language);
}
// Picks the extension of configs and data tables: "Main" with fromBytes true gives
// "Assets/GameMain/Configs/Main.bytes", with false "Assets/GameMain/Configs/Main.txt".
const char* ext(bool fromBytes) { return fromBytes ? "bytes" : "txt"; }
}  // namespace

using Utility::Text::Format;

std::string GetConfigAsset(std::string_view assetName, bool fromBytes) {
    return Format("Assets/GameMain/Configs/{0}.{1}", assetName, ext(fromBytes));
}
std::string GetDataTableAsset(std::string_view assetName, bool fromBytes) {
    return Format("Assets/GameMain/DataTables/{0}.{1}", assetName, ext(fromBytes));
}
// The flag is ignored, and the result carries no extension and no "Assets/GameMain" prefix, unlike
// the config paths.
std::string GetUiSpriteAsset(std::string_view assetName, bool) {
    return Format("UiSprite/{0}/{1}", currentLanguage(), assetName);
}
std::string GetDictionaryAsset(std::string_view assetName, bool) {
    return Format("Localization/{0}/Dictionaries/{1}", currentLanguage(), assetName);
}
std::string GetFontAsset(std::string_view assetName) {
    return Format("Assets/GameMain/Fonts/{0}.ttf", assetName);
}
std::string GetSceneAsset(std::string_view assetName) {
    return Format("Assets/GameMain/Scenes/{0}", assetName) + kSceneExtension;
}
std::string GetMusicAsset(std::string_view assetName) {
    return Format("Assets/GameMain/Music/{0}.mp3", assetName);
}
std::string GetSoundAsset(std::string_view assetName) {
    return Format("Assets/GameMain/Sounds/{0}.wav", assetName);
}
std::string GetEntityAsset(std::string_view assetName) {
    return Format("Assets/GameMain/Entities/{0}", assetName) + kPrefabExtension;
}
std::string GetUIFormAsset(std::string_view assetName) {
    return Format("Assets/GameMain/UI/UIForms/{0}", assetName) + kPrefabExtension;
}
std::string GetUISoundAsset(std::string_view assetName) {
    return Format("Assets/GameMain/UI/UISounds/{0}.wav", assetName);
}

}  // namespace Tarnwell::AssetUtility
