#pragma once
// The game mode record and the fight hand-over keys the menus and the fight share.
//
// The mode lives in the save file "Current_GameMode.txt", tag "Name", as one string. Each
// writer overwrites it; nothing deletes it. Readers other than the quick-fight screen and the
// fight set-up read it without testing that it exists (the save library reports a missing
// tag as an error), so a mode is stored before any such screen is entered.
namespace modes::GameMode {

inline constexpr const char* kKey = "Current_GameMode.txt?tag=Name";

inline constexpr const char* QuickFight = "QuickFight";
inline constexpr const char* Career = "Career";
inline constexpr const char* LW_Challenge = "LW_Challenge";
inline constexpr const char* MW_Challenge = "MW_Challenge";
inline constexpr const char* HW_Challenge = "HW_Challenge";
inline constexpr const char* Rumble_Challenge = "Rumble_Challenge";

// Stored setting: the menu scene a back button returns to ("MainMenu" or "Career").
inline constexpr const char* kMenuSceneKey = "MenuScene";

}  // namespace modes::GameMode
