#pragma once
// The settings demo's record, stored as JSON text.
#include <string>

#include <nlohmann/json.hpp>

class SettingTestObj {
  public:
    SettingTestObj() = default;
    SettingTestObj(std::string name, int age) : Name(std::move(name)), Age(age) {}
    std::string Name;
    int Age = 0;
    // "Name is :{0},Age is:{1}"
    std::string ToString() const;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SettingTestObj, Name, Age)
};
