#pragma once
// Path templates of the framework's assets. The per-language ones ("UiSprite/...",
// "Localization/...") take the current language of GameEntry::Localization (Unspecified
// without a localisation service).
#include <string>
#include <string_view>

namespace Tarnwell::AssetUtility {

std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
std::string GetUiSpriteAsset(std::string_view assetName, bool fromBytes = false);
std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes = false);
std::string GetFontAsset(std::string_view assetName);
std::string GetSceneAsset(std::string_view assetName);
std::string GetMusicAsset(std::string_view assetName);
std::string GetSoundAsset(std::string_view assetName);
std::string GetEntityAsset(std::string_view assetName);
std::string GetUIFormAsset(std::string_view assetName);
std::string GetUISoundAsset(std::string_view assetName);

// The engine's file extensions for scenes and object templates.
inline constexpr const char* kSceneExtension = ".scene";
inline constexpr const char* kPrefabExtension = ".prefab";

}  // namespace Tarnwell::AssetUtility
