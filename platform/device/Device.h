#pragma once
// The device the game runs on, as the desktop host stand-in plays it: the Android phone the
// game was written for. One set of answers per engine (tests change them freely):
// - the platform is Android;
// - internet reachability comes from the environment variable MMA_NETWORK ("none",
//   "carrier", "wifi"; unset or anything else: "wifi") when the engine starts;
// - the expansion files (the data packs an Android store install puts beside the app) live
//   in the data folder, under obb/. The main file is present when the setup (or a test)
//   has put it there; a download request writes both files at once, as a finished store
//   download would, unless downloads are switched off.
// - the system language comes from the environment variable MMA_SYSTEM_LANGUAGE (a name of
//   SystemLanguage, or its number) when the engine starts; unset: ChineseSimplified.
// docs/engine/device.md has the whole contract.
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Android, LinuxPlayer };

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// The languages a device reports. Values past Unknown can arrive from a newer host; callers
// treat them as outside the list.
enum class SystemLanguage {
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
    Unknown
};

namespace Device {
RuntimePlatform platform();
void setPlatform(RuntimePlatform platform);
NetworkReachability internetReachability();
void setInternetReachability(NetworkReachability reachability);
// "none", "carrier", "wifi"; anything else reads as "wifi".
NetworkReachability reachabilityFromText(std::string_view text);
SystemLanguage systemLanguage();
void setSystemLanguage(SystemLanguage language);
// A SystemLanguage name ("English") or a number (any int, also one past the list); anything
// else, or empty, is ChineseSimplified, the language of the phone the game was written for.
SystemLanguage systemLanguageFromText(std::string_view text);
}  // namespace Device

namespace ExpansionFiles {
// File names as an Android store names them: <kind>.<version code>.<package>.obb.
inline constexpr const char* kMainFileName = "main.1.com.tarnwell.mma.obb";
inline constexpr const char* kPatchFileName = "patch.1.com.tarnwell.mma.obb";
// What the stand-in writes into a file it "downloads".
inline constexpr const char* kPlaceholderContent = "mma expansion file placeholder\n";

bool runningOnAndroid();
// The expansion-file folder (<data>/obb, without a trailing '/'), or "" when the device has
// no external storage.
std::string folder();
// The file's full path when it exists in `folder`, else "".
std::string mainFilePath(std::string_view folder);
std::string patchFilePath(std::string_view folder);
// Starts the download of both files. The stand-in writes the missing ones at once (creating
// the folder) unless downloads are switched off; either way the request is counted. A regular
// file already there is kept; anything else at the name (a link, dangling or not) is replaced.
void startDownload();
// Why the last download could not write its files ("" when it could, or none ran): the files
// will not appear by themselves then.
const std::string& downloadError();
int downloadRequests();
void setExternalStorage(bool available);
void setDownloadsDeliver(bool deliver);
// Reads a "file://" address as the URL loader does. False, with an error text, for another
// scheme or a file that cannot be read.
bool readFileUrl(std::string_view url, std::string& bytes, std::string& error);
}  // namespace ExpansionFiles

}  // namespace engine
