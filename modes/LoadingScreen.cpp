/*
 * Animates a row of arrows with a sequence that OnEnable starts and that has no end of its own.
 */
#include "modes/LoadingScreen.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace modes {

void LoadingScreen::OnEnable() { startSequence(StartArrows(), "StartArrows"); }

engine::Sequence LoadingScreen::StartArrows() {
    for (;;) {
        co_await engine::WaitForSeconds{0.5f};
        // Clearing the whole row first means that a wrap back to 1 leaves just the first arrow
        // lit.
        for (const auto& arrow : LoadingArrows)
            if (arrow) arrow->gameObject()->setActive(false);
        CounterInt += 1;
        if (CounterInt > static_cast<int>(LoadingArrows.size())) CounterInt = 1;
        // With an empty list CounterInt is still 1 here, so the size test keeps at() from
        // throwing.
        for (int i = 0; i < CounterInt && i < static_cast<int>(LoadingArrows.size()); ++i)
            if (const auto& arrow = LoadingArrows.at(static_cast<size_t>(i)))
                arrow->gameObject()->setActive(true);
    }
}

void LoadingScreen::Reflect(engine::ClassBuilder<LoadingScreen>& c) {
    c.method("StartArrows", &LoadingScreen::StartArrows);
    c.field("LoadingArrows", &LoadingScreen::LoadingArrows)
        .field("CounterInt", &LoadingScreen::CounterInt);
}

ENGINE_REGISTER(LoadingScreen);

}  // namespace modes
