/*
 * Dresses one fixed body, set in the scene, through the shared appearance applier. ShowFighter
 * merely forwards to ChangeTextures, so both entry points have the same effect, and the variant
 * passed on selects this scene's own dressing rules.
 */
#include "fighters/Show_PrefabFighterVisual.h"

#include "fighters/AppearanceApplier.h"
#include "platform/core/Fields.h"
#include "platform/render/Renderer.h"

namespace fighters {

void Show_PrefabFighterVisual::ShowFighter(FighterStats& Playerer_Script2) {
    ChangeTextures(Playerer_Script2);
}

void Show_PrefabFighterVisual::ChangeTextures(FighterStats& Playerer_Script) {
    AppearanceApplier::ChangeTextures(AppearanceVariant::Show_PrefabFighterVisual, PlayerMesh.get(),
                                      Playerer_Script, PlayerGO.get());
}

void Show_PrefabFighterVisual::Reflect(engine::ClassBuilder<Show_PrefabFighterVisual>& c) {
    c.field("PlayerMesh", &Show_PrefabFighterVisual::PlayerMesh)
        .field("PlayerGO", &Show_PrefabFighterVisual::PlayerGO);
}

ENGINE_REGISTER(Show_PrefabFighterVisual);

}  // namespace fighters
