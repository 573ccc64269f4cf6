/*
 * Drives the options panel: Start loads four stored settings, applies them and labels them, and
 * each button steps one setting, stores it and applies it. Quality and shadows count from 1, so 0
 * means not yet stored; music and sound use 0 for on and 1 for off. The full resolution is held
 * both in the stored settings and in a file-level base, from which a cleared entry is refilled.
 * Opening the panel stops time and closing it restores the earlier scale.
 */
#include "modes/AI_Options.h"

#include "match/RoundTimer.h"
#include "modes/Sound_ON_OFF.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/Screen.h"
#include "platform/render/Audio.h"
#include "platform/ui/Widgets.h"

namespace modes {

namespace {

namespace Settings = engine::StoredSettings;

constexpr const char* kOutOfRange = "Incorrect intelligence level.";

// The resolution this run started at, as the panel first saw it. A progress reset clears the
// stored base; storing it again from the screen would keep a halved resolution for good.
struct BaseResolution {
    int width = 0;
    int height = 0;
};
BaseResolution base;
// Zero means not yet seen to storeBase, so after this reset the next call takes the base afresh.
const engine::StaticReset resetBase("AI_Options base resolution", [] { base = {}; });

void setLabel(const engine::Handle<engine::Text>& text, const char* label) {
    if (text) text->setText(label);
}

// Fills seen once, from the stored value if there is one and otherwise from the screen, then
// writes it back if the key is empty. A first run on a 1920 wide screen stores 1920. If the key is
// later cleared while the screen is at 960, seen still holds 1920 and that is stored again.
int storeBase(const char* key, int& seen, int screenSide) {
    const int stored = Settings::GetInt(key);
    if (seen == 0) seen = stored != 0 ? stored : screenSide;
    if (stored == 0) Settings::SetInt(key, seen);
    return Settings::GetInt(key);
}

}  // namespace

void AI_Options::Start() {
    // The base has to be stored before CalcSettings, which computes the resolution from it; in the
    // reverse order a first run would request 0 by 0.
    storeBase("StartResultionX", base.width, engine::Screen::width());
    storeBase("StartResultionY", base.height, engine::Screen::height());

    if (Settings::GetInt("QualitySetting") == 0) Settings::SetInt("QualitySetting", 1);
    QualityCounter = Settings::GetInt("QualitySetting");
    CalcSettings(QualityCounter);

    if (Settings::GetInt("ShadowSetting") == 0) Settings::SetInt("ShadowSetting", 1);
    ShadowCounter = Settings::GetInt("ShadowSetting");
    CalcShadows(ShadowCounter);

    // No default is written for music or sound, because 0 is itself a valid value and means on.
    MusicCounter = Settings::GetInt("MusicSetting");
    CalcMusic(MusicCounter);
    SoundCounter = Settings::GetInt("SoundSetting");
    CalcSound(SoundCounter);
}

// Any other value only logs a warning and leaves the label and resolution as they were; the next
// press of SetQuality brings such a value back to 1.
void AI_Options::CalcSettings(int QualitySettingInt) {
    switch (QualitySettingInt) {
        case 1:
            HIGH();
            break;
        case 2:
            Medium();
            break;
        case 3:
            Low();
            break;
        default:
            engine::Log::Warning(kOutOfRange);
    }
}

// The phone runs full screen at all times; on the desktop the window keeps its mode (a request
// for full screen would take the window away from a player who chose a window).
void AI_Options::HIGH() {
    setLabel(QualityText, "高");
    // Without a Mainlight the label still changes but the resolution is left alone; halfResolution
    // has the same condition.
    if (Mainlight)
        engine::Screen::SetResolution(Settings::GetInt("StartResultionX"),
                                      Settings::GetInt("StartResultionY"),
                                      engine::Screen::fullScreen());
}

void AI_Options::Medium() {
    setLabel(QualityText, "中");
    halfResolution();
}

void AI_Options::Low() {
    setLabel(QualityText, "低");
    halfResolution();
}

// Halves the stored base, not the current size, so going from Medium to Low does not halve twice:
// a base of 1920 x 1080 gives 960 x 540 for both. Integer division drops the odd pixel.
void AI_Options::halfResolution() {
    if (Mainlight)
        engine::Screen::SetResolution(Settings::GetInt("StartResultionX") / 2,
                                      Settings::GetInt("StartResultionY") / 2,
                                      engine::Screen::fullScreen());
}

void AI_Options::CalcShadows(int ShadowINT) {
    // The two lights are switched in opposition, so that one replaces the other. NO_ShadowLight is
    // touched only if Mainlight is set, while the label changes either way.
    if (ShadowINT == 1) {
        if (Mainlight) {
            Mainlight->setActive(true);
            if (NO_ShadowLight) NO_ShadowLight->setActive(false);
        }
        setLabel(Shadow_Text, "开");
    } else if (ShadowINT == 2) {
        if (Mainlight) {
            Mainlight->setActive(false);
            if (NO_ShadowLight) NO_ShadowLight->setActive(true);
        }
        setLabel(Shadow_Text, "关");
    } else {
        engine::Log::Warning(kOutOfRange);
    }
}

void AI_Options::CalcMusic(int SoundInt) {
    // The music object is found again by its exact name on each call, so a handle from an earlier
    // call is not relied on. If there is none, the label still follows the setting.
    Music_SceneGO = engine::GameObject::Find("LoopSound(Clone)");
    engine::AudioSource* music =
        Music_SceneGO ? Music_SceneGO->getComponent<engine::AudioSource>() : nullptr;
    if (SoundInt == 0) {
        if (music) music->setMute(false);
        setLabel(Music_Text, "开");
    } else if (SoundInt == 1) {
        if (music) music->setMute(true);
        setLabel(Music_Text, "关");
    } else {
        engine::Log::Warning(kOutOfRange);
    }
}

void AI_Options::CalcSound(int SoundInt) {
    // The switching itself is done by Sound_ON_OFF; when it returns false the label keeps its old
    // text.
    if (!Sound_ON_OFF::CalcSound(SoundInt)) return;
    setLabel(Sound_Text, SoundInt == 0 ? "开" : "关");
}

// Each press goes one value on; from the last value, or from a stored value out of range,
// to the first.
void AI_Options::SetQuality() {
    // The sequence is 1, 2, 3 and back to 1; a stored 7 or -4 also leads to 1.
    QualityCounter = QualityCounter + 1 > 3 || QualityCounter < 1 ? 1 : QualityCounter + 1;
    CalcSettings(QualityCounter);
    Settings::SetInt("QualitySetting", QualityCounter);
}

void AI_Options::ShadowBtn() {
    ShadowCounter = ShadowCounter + 1 > 2 || ShadowCounter < 1 ? 1 : ShadowCounter + 1;
    Settings::SetInt("ShadowSetting", ShadowCounter);
    CalcShadows(ShadowCounter);
}

void AI_Options::MusicBtn() {
    // Steps from the stored value, not from MusicCounter, so a change made to the same key by
    // other code is taken into account. Stored 0 gives 1, stored 1 gives 0, and -5 becomes 0 as
    // well.
    const int next = Settings::GetInt("MusicSetting") + 1;
    MusicCounter = next > 1 || next < 0 ? 0 : next;
    Settings::SetInt("MusicSetting", MusicCounter);
    CalcMusic(MusicCounter);
}

void AI_Options::Sound_Btn() {
    // Steps from the stored value for the same reason as MusicBtn.
    const int next = Settings::GetInt("SoundSetting") + 1;
    SoundCounter = next > 1 || next < 0 ? 0 : next;
    Settings::SetInt("SoundSetting", SoundCounter);
    CalcSound(SoundCounter);
}

void AI_Options::OpenUI() {
    if (UI_Border) UI_Border->setActive(true);
    // A second open keeps the time scale of the first.
    if (!open_) timeScaleBeforeOpen_ = engine::Time::timeScale();
    open_ = true;
    engine::Time::setTimeScale(0.0f);
    engine::GC::Collect();
}

void AI_Options::CloseUI() {
    // A game running at 0.5 when the panel opened returns to 0.5. A close without an open has no
    // saved scale to rely on and sets normal speed.
    engine::Time::setTimeScale(open_ ? timeScaleBeforeOpen_ : 1.0f);
    open_ = false;
    if (UI_Border) UI_Border->setActive(false);
}

void AI_Options::EndRound() {
    // The method is bound in every configuration, but it has an effect only when the dev setting
    // is on.
    if (!engine::Engine::current().config().dev) return;
    if (RoundTimer_S) RoundTimer_S->SpeedTime = 300;
}

void AI_Options::Reflect(engine::ClassBuilder<AI_Options>& c) {
    c.method("OpenUI", &AI_Options::OpenUI)
        .method("CloseUI", &AI_Options::CloseUI)
        .method("SetQuality", &AI_Options::SetQuality)
        .method("ShadowBtn", &AI_Options::ShadowBtn)
        .method("MusicBtn", &AI_Options::MusicBtn)
        .method("Sound_Btn", &AI_Options::Sound_Btn)
        .method("EndRound", &AI_Options::EndRound);
    c.field("UI_Border", &AI_Options::UI_Border)
        .field("QualityText", &AI_Options::QualityText)
        .field("Shadow_Text", &AI_Options::Shadow_Text)
        .field("Music_Text", &AI_Options::Music_Text)
        .field("Sound_Text", &AI_Options::Sound_Text)
        .field("Mainlight", &AI_Options::Mainlight)
        .field("NO_ShadowLight", &AI_Options::NO_ShadowLight)
        .field("RoundTimer_S", &AI_Options::RoundTimer_S)
        .field("QualityCounter", &AI_Options::QualityCounter)
        .field("ShadowCounter", &AI_Options::ShadowCounter)
        .field("MusicCounter", &AI_Options::MusicCounter)
        .field("SoundCounter", &AI_Options::SoundCounter)
        .field("Music_SceneGO", &AI_Options::Music_SceneGO);
}

ENGINE_REGISTER(AI_Options);

}  // namespace modes
