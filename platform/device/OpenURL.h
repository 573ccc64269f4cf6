#pragma once
// Opening an address with the desktop: the browser for http and https, the mail program for
// mailto. The address goes to `xdg-open` as its only argument, started without a shell, and
// the call returns at once. Any other scheme, an address with spaces or control characters
// (an address must come escaped) or an empty one is refused with a warning.
//
// Every address handed over is recorded (openedUrls). Launching is on in a window and off in
// headless runs and tests, where the addresses are only recorded and logged.
#include <string>
#include <string_view>
#include <vector>

namespace engine::Application {

// True when the address was accepted (recorded, and launched when launching is on).
bool OpenURL(std::string_view url);

}  // namespace engine::Application

namespace engine::UrlOpener {

// An address the opener accepts: http, https or mailto (any letter case), something after
// the scheme, and no byte below 0x21 or 0x7f.
bool acceptable(std::string_view url);
void setLaunching(bool launch);
bool launching();
const std::vector<std::string>& openedUrls();

}  // namespace engine::UrlOpener
