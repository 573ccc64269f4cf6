#pragma once
// Conversions between an enumeration (with names registered with the engine) and its int or
// name.
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Enums.h"

namespace Tarnwell::EnumUtility {

template <class T>
int EnumConvertToInt(T enumValue) {
    return static_cast<int>(enumValue);
}

// The member's name; the number when the value has none.
template <class T>
std::string EnumConvertToString(T enumValue) {
    std::string name = engine::EnumNames<T>::name(enumValue);
    return name.empty() ? std::to_string(static_cast<long long>(enumValue)) : name;
}

// The member with that value, else the enumeration's default (0).
template <class T>
T IntConvertToEnum(int enumInt) {
    if (engine::EnumNames<T>::info().nameOf(enumInt)) return static_cast<T>(enumInt);
    return static_cast<T>(0);
}

// The member named exactly `enumString` (case matters), or a decimal number. Anything else
// logs "转换枚举{0}失败:{1}" and gives the default (0).
template <class T>
T StringConvertToEnum(std::string_view enumString) {
    std::string text = engine::Trim(enumString);
    if (auto v = engine::EnumNames<T>::value(text)) return *v;
    int number = 0;
    if (!text.empty() && engine::TryParseInt(text, number)) return static_cast<T>(number);
    engine::Log::Error("转换枚举" + std::string(enumString) + "失败:Requested value '" +
                       std::string(enumString) + "' was not found.");
    return static_cast<T>(0);
}

}  // namespace Tarnwell::EnumUtility
