#pragma once
// The settings demo ("Demo_Setting"): Ctrl+letter reads a setting, Shift+letter writes it,
// Shift+I removes the int, Shift+A removes every setting; each logs what it did.
#include <string>

#include "framework/SettingTestObj.h"
#include "platform/core/Component.h"

class Demo_Setting : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<Demo_Setting>& b);

    std::string m_KeyInt = "Test Int";
    std::string m_KeyFloat = "Test Float";
    std::string m_KeyString = "Test String";
    std::string m_KeyBool = "Test Bool";
    SettingTestObj m_DefaultSettingTestObj;

    void Start() override;
    void Update() override;
    bool GetKey(int keyCode) const;
    bool GetKeyDown(int keyCode) const;
};
