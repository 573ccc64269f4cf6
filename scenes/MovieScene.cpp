/*
 * Builds a black full-screen title card with two lines of text and registers that builder under
 * the scene's name and index.
 */
#include "scenes/MovieScene.h"

#include "modes/PlayMovie.h"
#include "platform/core/Scene.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"

void scenes::BuildMovieScene() {
    menu::mainCamera();
    engine::GameObject* canvas = menu::canvas();
    engine::GameObject* card = menu::fullScreen("TitleCard", canvas);
    card->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 1));
    menu::text("Title", card, "综合格斗", {0, 40}, {900, 140}, 96);
    menu::text("Subtitle", card, "笼中决战", {0, -80}, {600, 70}, 44);
    // No button is built here, so moving on is left to this component.
    menu::make("Movie")->addComponent<modes::PlayMovie>();
}

namespace {
const engine::SceneRegistration reg(scenes::kMovieScene, scenes::kMovieSceneIndex,
                                    scenes::BuildMovieScene);
}  // namespace
