#pragma once
// Screens' small extras, each built by one call from a scene builder: the options panel
// (main menu and fight), the menu links, the development frame-rate read-out and texture
// download.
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

// The texture download aid, built only with --dev: "DownloadTextures" on `canvas` with its
// image and two buttons (a picture from the test image server, a packaged sprite), and the
// renderer "Test" in front of the camera. The addresses come from the environment:
// MMA_TEST_IMAGE_URL (the image shown at the start) and MMA_TEST_IMAGE_SERVER (the server's
// address up to the picture's name).
void devTextureDownload(engine::GameObject* canvas);

// What the aid's buttons load: the server's picture and the packaged sprite.
inline constexpr const char* kDevServerPicture = "test";
inline constexpr const char* kDevPackagedSprite = "MenuTextures/CareerBox";

}  // namespace scenes::extras
