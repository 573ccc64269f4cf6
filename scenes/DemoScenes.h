#pragma once
// The framework's demo scenes, reached with --scene: the menu "Demo_Test" (20) and the demos
// "Demo_Event" (21), "Demo_Ad" (22) and "Demo_Setting" (23).
namespace scenes {

inline constexpr const char* kDemoTest = "Demo_Test";
inline constexpr int kDemoTestIndex = 20;
inline constexpr const char* kDemoEvent = "Demo_Event";
inline constexpr int kDemoEventIndex = 21;
inline constexpr const char* kDemoAd = "Demo_Ad";
inline constexpr int kDemoAdIndex = 22;
inline constexpr const char* kDemoSetting = "Demo_Setting";
inline constexpr int kDemoSettingIndex = 23;

void BuildDemoTest();
void BuildDemoEvent();
void BuildDemoAd();
void BuildDemoSetting();

}  // namespace scenes
