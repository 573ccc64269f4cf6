#pragma once
// Screens' small extras, each built by one call from a scene builder: the options panel
// (main menu and fight), the menu links, the development frame-rate read-out.
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace match {
class RoundTimer;
}

namespace modes {
class AI_Options;
class ButtonSound;
}  // namespace modes

namespace scenes::extras {

struct OptionsParts {
    // The shadow-casting light: with it the panel also switches the resolution and the
    // shadowless light "NoShadowLight" (made beside it, switched off).
    engine::GameObject* mainLight = nullptr;
    // The fight's round clock, for the development fast-forward (with --dev only).
    match::RoundTimer* roundTimer = nullptr;
    // The progress reset behind a confirmation (the main menu's panel).
    bool progressReset = false;
};

// "OptionsButton" (a gear button at `buttonPos`) and the options panel "OptionsPanel/UI_Border",
// switched off, on `canvas`. The reset asks first ("ResetConfirm"); its yes wipes the progress
// ("ResetProgress": Reset_Lodra with the created fighters' CreateNewPlayer) and starts the
// game again at its first scene.
modes::AI_Options* optionsPanel(engine::GameObject* canvas, modes::ButtonSound* click,
                                engine::Vector2 buttonPos, const OptionsParts& parts);

// The main menu's links: the rate banner with its link, the social link with its one-time
// gold bonus (refreshing `gold`), the support mail.
void menuLinks(engine::GameObject* canvas, modes::ButtonSound* click, engine::GameObject* gold);

// "FPS": the frame-rate read-out in the upper right corner, built only with --dev.
void devFrameRate(engine::GameObject* canvas);

}  // namespace scenes::extras
