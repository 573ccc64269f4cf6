#pragma once
// The main menu "MainMenu" (build index 3): the buttons to the game's screens, the menu music, the
// connection check.
namespace scenes {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr int kMainMenuIndex = 3;

// Builds the scene's objects into the scene being loaded (registered under kMainMenu).
void BuildMainMenu();

}  // namespace scenes
