/*
 * Fills one line of text from both fields: abc and 7 give "Name is :abc,Age is:7".
 */
#include "framework/SettingTestObj.h"

#include "framework/Utility.h"

std::string SettingTestObj::ToString() const {
    return Tarnwell::Utility::Text::Format("Name is :{0},Age is:{1}", Name, Age);
}
