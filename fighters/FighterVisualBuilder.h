#pragma once
// The body visuals of "PrefabMeshes" ("PrefabMeshes/" + Prefab_MeshName), made by the prefab
// builder "FighterVisual" from an entry such as
//   {"type": "Prefab", "builder": "FighterVisual", "body": "shorts",
//    "textures": {"_DiffuseBase": {"$ref": "Skins/Skin Fair"}, "_NormalMap": ..., "_Spec": ...},
//    "gloves": {"$ref": "Gloves/Gloves Black"}, "shorts": {"$ref": "Shorts/Shorts Black"}}
// "body" picks the kind: "shorts" (dressable, skinned shorts), "pants" (dressable, trousers
// drawn from "Clothes/") or "finished" (a body dressed only with its four body textures).
// The textures are what a body shows before it is dressed; every one is optional.
//
// Tree of every body (a 1.8 m figure standing at the root, +Z forward, +X to its right):
//   <root>            Animator (disabled until a screen gives it a controller)
//     Bip001 > Bip001 Pelvis > Spine > Spine1 > Spine2 > Neck > Head > HeadNub, arms from
//       the neck (Clavicle > UpperArm > Forearm > Hand), legs from the pelvis (Thigh > Calf >
//       Foot > Toe0), every bone named "Bip001 <part>" with "L" or "R"
//     Mesh            SkinnedMeshRenderer: material 0 body, material 1 gloves
//     Shorts          dressable bodies only (see kind)
// Under "Bip001 Head" of a dressable body: one switched-off object per hair of "HairsPrefab"
// and per beard of "BeardsPrefab", named after the item's NameString, and "NotDestroy".
#include <string>
#include <vector>

namespace fighters::visual {

inline constexpr const char* kBuilderName = "FighterVisual";
inline constexpr const char* kHeadBone = "Bip001 Head";

// The bones the fight set-up looks up by name.
const std::vector<std::string>& FightBones();

// Blend shapes of the body mesh by index, as the appearance applier sets them (0..100).
inline constexpr int kFatShape = 2;
inline constexpr int kMuscleShape = 3;
inline constexpr int kAfroShape = 5;
inline constexpr int kChineseShape = 6;
inline constexpr int kBodyShapeCount = 7;

}  // namespace fighters::visual
