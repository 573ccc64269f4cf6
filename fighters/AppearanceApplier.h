#pragma once
// Dresses a fighter body ("PrefabMeshes/<Prefab_MeshName>") from a FighterStats: body
// textures, tattoo overlay, blend shapes, gloves, hair and beard with the hair colour, and
// the shorts. Every screen that shows a fighter calls ChangeTextures with its own variant;
// the variants share one sequence of steps and differ only as the rules table says.
//
// The canonical dressing, S the fighter:
//   1-3  body material 0: "_DiffuseBase" = "Skins/" + Skin_Name, "_NormalMap" =
//        "Normalmap/" + NormalMap_Name, "_Spec" = "ShineMaps/" + SpecularMap_Name
//   4    a named tattoo: "_Overlay_copy" = "Tattoos/" + Tattoo_Name (empty: left as it was)
//   5    bodies "Base" and "BasePants": blend shapes 2 Fat, 3 Muscle, 5 Afrof, 6 Chinesef
//   6    any body but "Base", "BasePants" and "" stops here
//   7    body material 1 main texture = "Gloves/" + Gloves_Name
//   8    head bone "Bip001 Head": every direct child named Hair_Name on, its material in the
//        hair colour
//   9    every direct child named Beard_Name on and coloured alike; a skinned "Beard Wood"
//        gets blend shape 2 = Fat
//   10   PantsBool: remove "Shorts"; else dress it: a skinned renderer with "Shorts/", a
//        plain one with "Clothes/" + Shorts_Name, and on "Base"/"BasePants" the skinned
//        shorts' blend shapes 0 Fat, 1 Muscle
//   11   body material 0 main texture = "Gloves/" + Gloves_Name
// A texture path that names no texture sets the property to none. Material changes go to
// the body's own material copies, never to the shared assets. Removals take effect at the
// end of the frame. The applier keeps no state between calls.
#include "platform/core/GameObject.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace fighters {

class FighterStats;

// The screens that dress a body, each with its own small differences.
enum class AppearanceVariant {
    SelectionScene,
    Career,
    ChallengeSelection,
    Show_Club_Fighters,
    Abillity_Script,
    Moves_Custom,
    CareerSelection,
    Load_Career_Fighters,
    Show_PrefabFighterVisual,
    Create_CustomizeCharacter,
    Show_Your_Fighter,
    Store_Fighter,
    SpawnScript,
};

// How one variant differs from the canonical dressing.
struct AppearanceRules {
    enum class Skin { SkinName, FighterName };  // the name after "Skins/"
    enum class BodyBlends { All, FatAndMuscle, None };
    enum class Beard {
        Canonical,  // coloured; a skinned "Beard Wood" gets blend 2 = Fat
        WoodGar1,   // coloured; a skinned "Beard Wood" or "BeardGar" gets blend 1 = Fat
        NoBlend,    // coloured, no blend
        PlainOnly,  // only a plain renderer is coloured; no blend
    };
    enum class Pants {
        Remove,                    // remove "Shorts"
        RemoveIfNamedAndNotPants,  // only when Shorts_Name is set and the body is not "BasePants"
        RemoveIfNotPants,          // only when the body is not "BasePants"
        SwitchRendererOff,         // the shorts' skinned renderer off; the object stays
    };
    enum class ShortsTextures {
        Both,            // skinned: "Shorts/", plain: "Clothes/"
        SkinnedShorts,   // skinned: "Shorts/" only
        SkinnedClothes,  // skinned: "Clothes/" only
    };

    Skin skin = Skin::SkinName;
    bool tattoo = true;
    BodyBlends bodyBlends = BodyBlends::All;
    Beard beard = Beard::Canonical;
    // The fight's body: one walk over the head bone that also removes every child that is
    // neither the hair, the beard nor named "NotDestroy".
    bool fightingBody = false;
    Pants pants = Pants::Remove;
    bool shortsNeedName = false;  // dress the shorts only when Shorts_Name is set
    ShortsTextures shortsTextures = ShortsTextures::Both;
    bool shortsBlends = true;
    bool logShorts = false;  // logs "YEH" when it dresses the shorts
};

const AppearanceRules& AppearanceRulesOf(AppearanceVariant variant);

class AppearanceApplier {
  public:
    // `PlayerMesh` is the skinned renderer of the body's "Mesh" descendant, `PlayerGO` the body.
    // The fighter's HairColorSetup and ColorSwitchInt are set from its haircolor.
    static void ChangeTextures(AppearanceVariant variant, engine::SkinnedMeshRenderer* PlayerMesh,
                               FighterStats& Playerer_Script, engine::GameObject* PlayerGO);
};

}  // namespace fighters
