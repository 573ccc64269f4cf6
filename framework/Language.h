#pragma once
// The languages the framework serves. Stored as its int under "App_Language5".
namespace Tarnwell {

enum class Language { Unspecified = 0, ChineseSimplified = 1, English = 2 };

}  // namespace Tarnwell
