/*
 * Exercises the setting service from the keyboard: each frame it fetches the service, reads the
 * two modifier keys and tests letter keys combined with them. Left Ctrl reads a value and left
 * Shift writes or removes one, and the result goes to the log. The setting names are registered
 * fields, so they can differ from the defaults in the header. Nothing is cached between frames, so
 * a read reports what the service holds at that moment.
 */
#include "framework/Demo_Setting.h"

#include "framework/GameEntry.h"
#include "framework/SettingComponent.h"
#include "framework/Utility.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/ui/Input.h"

using engine::KeyCode;
using Tarnwell::Utility::Text::Format;

void Demo_Setting::Reflect(engine::ClassBuilder<Demo_Setting>& b) {
    b.field("m_KeyInt", &Demo_Setting::m_KeyInt)
        .field("m_KeyFloat", &Demo_Setting::m_KeyFloat)
        .field("m_KeyString", &Demo_Setting::m_KeyString)
        .field("m_KeyBool", &Demo_Setting::m_KeyBool);
}

// Resets the fallback object to its default state, replacing anything placed in it before Start.
void Demo_Setting::Start() { m_DefaultSettingTestObj = SettingTestObj(); }

// Takes a plain int and casts it back to KeyCode, so callers pass the enumerator's numeric value.
bool Demo_Setting::GetKey(int keyCode) const {
    return engine::Input::GetKey(static_cast<KeyCode>(keyCode));
}

bool Demo_Setting::GetKeyDown(int keyCode) const {
    return engine::Input::GetKeyDown(static_cast<KeyCode>(keyCode));
}

void Demo_Setting::Update() {
    Tarnwell::SettingComponent* s = Tarnwell::GameEntry::Setting();
    // Without a setting service all the shortcuts are silent.
    if (!s) return;
    // Only the left-hand modifier keys count.
    const bool ctrl = GetKey(static_cast<int>(KeyCode::LeftControl));
    const bool shift = GetKey(static_cast<int>(KeyCode::LeftShift));
    auto down = [this](KeyCode k) { return GetKeyDown(static_cast<int>(k)); };
    auto log = [](const std::string& line) { engine::Log::Info(line); };
    // The branches are independent ifs, not a chain. With both modifiers held, Q logs the stored
    // bool first and then sets it to true, so the read still shows the old value.
    if (ctrl && down(KeyCode::Q)) log(Format("获取到的 Bool 为：{0}", s->GetBool(m_KeyBool, false)));
    if (shift && down(KeyCode::Q)) {
        s->SetBool(m_KeyBool, true);
        log(Format("设置 Bool 为：{0}", true));
    }
    if (ctrl && down(KeyCode::W))
        log(Format("获取到的 String 为：{0}", s->GetString(m_KeyString, "")));
    if (shift && down(KeyCode::W)) {
        s->SetString(m_KeyString, "TestString");
        log(Format("设置 String 为：{0}", "TestString"));
    }
    // The second argument is the fallback for a setting that is absent: after Shift+I, Ctrl+E logs
    // 0 until Shift+E stores 10.
    if (ctrl && down(KeyCode::E)) log(Format("获取到的 Int 为：{0}", s->GetInt(m_KeyInt, 0)));
    if (shift && down(KeyCode::E)) {
        s->SetInt(m_KeyInt, 10);
        log(Format("设置 Int 为：{0}", 10));
    }
    if (ctrl && down(KeyCode::R)) log(Format("获取到的 Float 为：{0}", s->GetFloat(m_KeyFloat, 0.0f)));
    if (shift && down(KeyCode::R)) {
        s->SetFloat(m_KeyFloat, 10.0f);
        log(Format("设置 Float 为：{0}", 10.0f));
    }
    if (ctrl && down(KeyCode::T)) {
        SettingTestObj obj = s->GetObject<SettingTestObj>(m_KeyFloat, m_DefaultSettingTestObj);
        log(Format("获取到的 Object 为：{0}", obj.ToString()));
    }
    if (shift && down(KeyCode::T)) {
        SettingTestObj obj("样例", 22);
        s->SetObject(m_KeyFloat, obj);
        log(Format("设置 Object 为：{0}", obj.ToString()));
    }
    if (shift && down(KeyCode::I)) {
        s->RemoveSetting(m_KeyInt);
        log(Format("删除 key为{0}的 值", m_KeyInt));
    }
    if (shift && down(KeyCode::A)) {
        // Clears the whole service, including settings this demo did not write.
        s->RemoveAllSettings();
        log("删除所有配置.");
    }
}

ENGINE_REGISTER(Demo_Setting);
