/*
 * Dresses a fighter's body by running one fixed sequence of steps, with a table row per calling
 * screen deciding how each step behaves. ChangeTextures fetches the row, sets the body's materials
 * and blend shapes, then walks the head bone for hair and beard and hands the shorts to
 * dressShorts. The fighter's stats supply the names and weights, and they also carry the hair
 * colour, which is recomputed before it is painted on. Missing renderers, materials or objects
 * skip their own step, but a missing body renderer ends the whole call.
 */
#include "fighters/AppearanceApplier.h"

#include <array>
#include <stdexcept>

#include "fighters/FighterStats.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

namespace fighters {

namespace {

using Rules = AppearanceRules;

// Checks only that the last variant still has value 12, which fits 13 rows; it cannot notice rows
// that stand in the wrong order.
static_assert(static_cast<int>(AppearanceVariant::SpawnScript) == 12,
              "one row of the table per variant");

// Rows are found by the variant's numeric value, so a row out of step with the enum silently gives
// one screen another's rules. Fields left out keep the defaults of AppearanceRules: Store_Fighter
// names no shortsTextures and so uses Both. The array is built on the first call and shared by
// later ones.
const std::array<Rules, 13>& table() {
    using S = Rules::Skin;
    using B = Rules::BodyBlends;
    using Beard = Rules::Beard;
    using P = Rules::Pants;
    using T = Rules::ShortsTextures;
    // In the order of AppearanceVariant; each entry names only what differs from the
    // canonical dressing.
    static const std::array<Rules, 13> t = {
        Rules{},                                                            // SelectionScene
        Rules{},                                                            // Career
        Rules{},                                                            // ChallengeSelection
        Rules{.shortsNeedName = true, .shortsTextures = T::SkinnedShorts},  // Show_Club_Fighters
        Rules{.beard = Beard::WoodGar1,
              .shortsNeedName = true,
              .shortsTextures = T::SkinnedShorts},  // Abillity_Script
        Rules{.bodyBlends = B::FatAndMuscle,
              .beard = Beard::WoodGar1,
              .shortsNeedName = true,
              .shortsTextures = T::SkinnedShorts},  // Moves_Custom
        Rules{.bodyBlends = B::FatAndMuscle,
              .beard = Beard::WoodGar1,
              .pants = P::RemoveIfNamedAndNotPants,
              .shortsNeedName = true},  // CareerSelection
        Rules{.beard = Beard::WoodGar1,
              .pants = P::RemoveIfNotPants,
              .shortsNeedName = true},  // Load_Career_Fighters
        Rules{.bodyBlends = B::FatAndMuscle,
              .beard = Beard::WoodGar1,
              .logShorts = true},  // Show_PrefabFighterVisual
        Rules{.tattoo = false,
              .bodyBlends = B::FatAndMuscle,
              .beard = Beard::WoodGar1,
              .pants = P::SwitchRendererOff,
              .shortsNeedName = true,
              .shortsTextures = T::SkinnedClothes},  // Create_CustomizeCharacter
        Rules{.skin = S::FighterName,
              .tattoo = false,
              .bodyBlends = B::None,
              .beard = Beard::PlainOnly,
              .pants = P::RemoveIfNamedAndNotPants,
              .shortsNeedName = true,
              .shortsTextures = T::SkinnedClothes,
              .shortsBlends = false},  // Show_Your_Fighter
        Rules{.skin = S::FighterName, .tattoo = false, .beard = Beard::NoBlend},  // Store_Fighter
        Rules{.beard = Beard::WoodGar1,
              .fightingBody = true,
              .shortsTextures = T::SkinnedShorts},  // SpawnScript
    };
    return t;
}

// The texture at folder + name, or none (an empty name names no texture).
engine::Texture* texture(const char* folder, const std::string& name) {
    // Without this check an empty name would ask for the bare folder path as if it were a texture.
    if (name.empty()) return nullptr;
    return engine::Resources::Load<engine::Texture>(folder + name);
}

bool dressable(const std::string& body) { return body == "Base" || body == "BasePants"; }

// Accepts a null renderer, so callers can pass the result of getComponent unchecked.
void colour(engine::Renderer* r, const engine::Color& c) {
    if (engine::Material* m = r ? r->material() : nullptr) m->setColor(c);
}

// Switches a hair object on and gives it the hair colour.
void dressHair(engine::GameObject& hair, FighterStats& s) {
    hair.setActive(true);
    // Both calls must come before HairColorSetup is read, since the colour painted below is the
    // one they leave there.
    s.HairColorSwitch();
    s.ColorSwitchFunc();
    colour(hair.getComponent<engine::MeshRenderer>(), s.HairColorSetup);
}

// Switches a beard object on and gives it the hair colour and, by the rule, the fat blend.
void dressBeard(engine::GameObject& beard, FighterStats& s, Rules::Beard rule) {
    beard.setActive(true);
    s.HairColorSwitch();
    s.ColorSwitchFunc();
    colour(beard.getComponent<engine::MeshRenderer>(), s.HairColorSetup);
    // Leaves before the skinned renderer is looked up, so under this rule a skinned beard is
    // switched on but keeps its own colour.
    if (rule == Rules::Beard::PlainOnly) return;
    auto* skinned = beard.getComponent<engine::SkinnedMeshRenderer>();
    if (!skinned) return;
    colour(skinned, s.HairColorSetup);
    const std::string& name = beard.name();
    // The Fat weight goes to a different blend shape by rule: for "Beard Wood", Canonical drives
    // shape 2 and WoodGar1 shape 1. "BeardGar" takes a weight only under WoodGar1, and NoBlend
    // matches neither test.
    if (rule == Rules::Beard::Canonical && name == "Beard Wood")
        skinned->SetBlendShapeWeight(2, s.Fat);
    if (rule == Rules::Beard::WoodGar1 && (name == "Beard Wood" || name == "BeardGar"))
        skinned->SetBlendShapeWeight(1, s.Fat);
}

void dressShorts(engine::GameObject* body, FighterStats& s, const Rules& r) {
    engine::Transform* found =
        TransformDeepChildExtension::FindDeepChild(body->transform(), "Shorts");
    if (!found) return;
    engine::GameObject& shorts = *found->gameObject();
    auto* skinned = shorts.getComponent<engine::SkinnedMeshRenderer>();
    auto* plain = shorts.getComponent<engine::MeshRenderer>();
    const bool pantsBody = s.Prefab_MeshName == "BasePants";

    if (s.PantsBool) {
        switch (r.pants) {
            case Rules::Pants::Remove:
                // The object stays in the hierarchy until the end of the frame, so a search for
                // "Shorts" later in the same frame can still find it.
                engine::Object::Destroy(&shorts);
                break;
            case Rules::Pants::RemoveIfNamedAndNotPants:
                // Both conditions must hold: with Shorts_Name empty, or on a "BasePants" body, the
                // object is kept.
                if (!s.Shorts_Name.empty() && !pantsBody) engine::Object::Destroy(&shorts);
                break;
            case Rules::Pants::RemoveIfNotPants:
                if (!pantsBody) engine::Object::Destroy(&shorts);
                break;
            case Rules::Pants::SwitchRendererOff:
                if (skinned) skinned->setEnabled(false);
                break;
        }
        // With PantsBool set nothing below runs, even if the rule kept the object; its textures
        // and blend weights stay as they were.
        return;
    }
    // Without this rule an empty Shorts_Name goes on and clears the main texture, because
    // texture() returns null for it.
    if (r.shortsNeedName && s.Shorts_Name.empty()) return;
    if (r.logShorts) engine::Log::Info("YEH");
    auto setMain = [](engine::Renderer* renderer, engine::Texture* t) {
        if (engine::Material* m = renderer ? renderer->material() : nullptr) m->setMainTexture(t);
    };
    switch (r.shortsTextures) {
        case Rules::ShortsTextures::Both:
            if (skinned) setMain(skinned, texture("Shorts/", s.Shorts_Name));
            if (plain) setMain(plain, texture("Clothes/", s.Shorts_Name));
            break;
        case Rules::ShortsTextures::SkinnedShorts:
            if (skinned) setMain(skinned, texture("Shorts/", s.Shorts_Name));
            break;
        case Rules::ShortsTextures::SkinnedClothes:
            if (skinned) setMain(skinned, texture("Clothes/", s.Shorts_Name));
            break;
    }
    // The shorts take the same Fat and Muscle values as the body so that they follow its shape,
    // but at indices 0 and 1, where the body mesh uses 2 and 3.
    if (r.shortsBlends && skinned && dressable(s.Prefab_MeshName)) {
        skinned->SetBlendShapeWeight(0, s.Fat);
        skinned->SetBlendShapeWeight(1, s.Muscle);
    }
}

}  // namespace

const AppearanceRules& AppearanceRulesOf(AppearanceVariant variant) {
    // at() checks the range, so a value outside 0 to 12 throws std::out_of_range instead of
    // reading past the table.
    return table().at(static_cast<size_t>(variant));
}

void AppearanceApplier::ChangeTextures(AppearanceVariant variant,
                                       engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& S,
                                       engine::GameObject* PlayerGO) {
    const Rules& r = AppearanceRulesOf(variant);
    if (!PlayerMesh) {
        engine::Log::Warning("ChangeTextures: no body renderer for " + S.Name +
                             "; the body is left as it is");
        return;
    }
    // The body's own copies: dressing one body never changes another of the same asset.
    const std::vector<engine::Material*> materials = PlayerMesh->materials();
    // Gives null for an index the body lacks, and the caller then skips that step. With a single
    // material, index 0 is dressed while index 1 only logs a warning.
    auto material = [&](size_t index) -> engine::Material* {
        if (index < materials.size()) return materials[index];
        engine::Log::Warning("ChangeTextures: the body of " + S.Name + " has no material " +
                             std::to_string(index) + "; that step is skipped");
        return nullptr;
    };

    if (engine::Material* body = material(0)) {
        const std::string& skin = r.skin == Rules::Skin::FighterName ? S.Name : S.Skin_Name;
        body->SetTexture("_DiffuseBase", texture("Skins/", skin));
        body->SetTexture("_NormalMap", texture("Normalmap/", S.NormalMap_Name));
        body->SetTexture("_Spec", texture("ShineMaps/", S.SpecularMap_Name));
        if (r.tattoo && !S.Tattoo_Name.empty())
            body->SetTexture("_Overlay_copy", texture("Tattoos/", S.Tattoo_Name));
    }
    // FatAndMuscle stops after shapes 2 and 3, All goes on to 5 and 6, and None leaves the weights
    // of the mesh untouched.
    if (dressable(S.Prefab_MeshName) && r.bodyBlends != Rules::BodyBlends::None) {
        PlayerMesh->SetBlendShapeWeight(2, S.Fat);
        PlayerMesh->SetBlendShapeWeight(3, S.Muscle);
        if (r.bodyBlends == Rules::BodyBlends::All) {
            PlayerMesh->SetBlendShapeWeight(5, S.Afrof);
            PlayerMesh->SetBlendShapeWeight(6, S.Chinesef);
        }
    }
    // An empty mesh name passes this test although dressable() rejects it, so such a body gets
    // gloves, hair and shorts but no blend shapes. Any other unknown body is finished here, with
    // only its skin textures set.
    if (!dressable(S.Prefab_MeshName) && !S.Prefab_MeshName.empty()) return;

    if (engine::Material* gloves = material(1))
        gloves->setMainTexture(texture("Gloves/", S.Gloves_Name));

    if (PlayerGO) {
        if (engine::Transform* head =
                TransformDeepChildExtension::FindDeepChild(PlayerGO->transform(), "Bip001 Head")) {
            const std::vector<engine::Transform*> children = head->children();
            // The fight removes what it does not recognise, so each child is decided in a single
            // visit; the other screens only switch matches on and leave the remaining children
            // alone.
            if (r.fightingBody) {
                for (engine::Transform* child : children) {
                    engine::GameObject& go = *child->gameObject();
                    const bool hair = go.name() == S.Hair_Name;
                    if (hair) dressHair(go, S);
                    // Tested apart from the hair, so a child bearing both names is dressed twice,
                    // the beard last. The else branch needs the hair flag, or it would destroy the
                    // hair just dressed.
                    if (go.name() == S.Beard_Name)
                        dressBeard(go, S, r.beard);
                    else if (!hair && go.name() != "NotDestroy")
                        engine::Object::Destroy(&go);
                }
            } else {
                for (engine::Transform* child : children)
                    if (child->gameObject()->name() == S.Hair_Name)
                        dressHair(*child->gameObject(), S);
                for (engine::Transform* child : children)
                    if (child->gameObject()->name() == S.Beard_Name)
                        dressBeard(*child->gameObject(), S, r.beard);
            }
        }
        // Runs whether or not the head bone was found, as the shorts are searched for from the
        // body itself.
        dressShorts(PlayerGO, S, r);
    }

    if (engine::Material* body = material(0))
        body->setMainTexture(texture("Gloves/", S.Gloves_Name));
}

}  // namespace fighters
