/*
 * Maps platform enum values to their names, giving an empty string, never null, for a value
 * outside the known ones.
 */
#include "framework/AppPlatform.h"

#include "platform/core/Enums.h"

namespace Tarnwell {

const char* AppPlatformName(AppPlatform value) {
    switch (value) {
        case AppPlatform::Pc: return "Pc";
        case AppPlatform::Android: return "Android";
        case AppPlatform::Ios: return "Ios";
    }
    return "";
}

const char* GamePlatformName(GamePlatform value) {
    static constexpr const char* names[] = {
        "Hw",   "HwOverseas", "Oppo",     "Vivo", "Google", "Toutiao", "Xm",   "Mz",   "HwQg",
        "OppoQg", "VivoQg",   "Qq",       "Wx",   "Bilibili", "Zfb",   "BdQg", "TtoQg", "W4399"};
    // Values start at 100, so 100 gives "Hw" and 117 "W4399". The table must keep the enum's order
    // without gaps.
    const int i = static_cast<int>(value) - 100;
    if (i < 0 || i >= static_cast<int>(std::size(names))) return "";
    return names[i];
}

}  // namespace Tarnwell
