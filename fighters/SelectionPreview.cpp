/*
 * Builds the fighter body shown on a selection screen and offers small helpers for the widgets
 * around it. ReplaceBody does the main work: it discards the old body, instantiates and dresses
 * the new one, gives it an animator and hangs it under the holder. The class has no state; the
 * caller keeps the body's handle and passes it back on the next change.
 */
#include "fighters/SelectionPreview.h"

#include "fighters/FighterStats.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/device/Screen.h"
#include "platform/base/Text.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace modes {

// A fighter of 180 cm gets 180 x 30 / 182.5, about 29.6.
float SelectionPreview::HolderScale(int heightCm) {
    return static_cast<float>(heightCm) * 30.0f / 182.5f;
}

float SelectionPreview::BodyScale() {
    const int height = engine::Screen::height();
    // Guards the division; the fallback equals the result for a square screen.
    if (height <= 0) return 16.875f;
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(height) * 16.875f;
}

void SelectionPreview::ReplaceBody(engine::Handle<engine::GameObject>& previous,
                                   engine::GameObject* holder, fighters::FighterStats& fighter,
                                   fighters::AppearanceVariant variant,
                                   const std::string& controller) {
    // The old body goes before the new one is looked up, so a failed load leaves the caller with a
    // null handle and an empty preview, not the former fighter.
    if (engine::GameObject* old = previous.get()) engine::Object::Destroy(old);
    previous = nullptr;

    const std::string path = "PrefabMeshes/" + fighter.Prefab_MeshName;
    auto* visual = engine::Resources::Load<engine::GameObject>(path);
    if (!visual) {
        engine::Log::Warning("No body \"" + path + "\" for the preview of " + fighter.Name +
                             "; nothing is shown");
        return;
    }
    engine::GameObject* body = engine::Engine::current().instantiate(*visual, nullptr);
    if (holder) {
        body->transform()->setPosition(holder->transform()->position());
        body->transform()->setRotation(holder->transform()->rotation());
    }
    const float b = BodyScale();
    body->transform()->setLocalScale(engine::Vector3(b, b, b));

    engine::Transform* mesh =
        fighters::TransformDeepChildExtension::FindDeepChild(body->transform(), "Mesh");
    // The renderer stays null when there is no "Mesh" child or it has no skinned renderer, and the
    // applier is then called with null.
    auto* renderer =
        mesh ? mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>() : nullptr;
    fighters::AppearanceApplier::ChangeTextures(variant, renderer, fighter, body);

    auto* animator = body->getComponent<engine::Animator>();
    if (!animator) animator = body->addComponent<engine::Animator>();
    auto* ctrl = engine::Resources::Load<engine::AnimatorController>(controller);
    // A missing controller is only logged: the body is still placed and handed back, with a null
    // controller.
    if (!ctrl)
        engine::Log::Warning("No animator controller \"" + controller + "\" for the preview");
    animator->setRuntimeAnimatorController(ctrl);
    animator->setApplyRootMotion(true);
    animator->setEnabled(true);
    // Stored before the holder check, so a body without a holder is also destroyed by the next
    // call.
    previous = body;

    if (!holder) return;
    // Placed at the holder, so keeping the world pose leaves it at the holder's origin; the
    // local scale stays the body scale and the holder's own scale gives the height.
    body->transform()->setParent(holder->transform());
    // Keeping the world pose recalculates the local scale: with body and holder both at 30 it
    // would become 1. Setting it again lets the two scales multiply.
    body->transform()->setLocalScale(engine::Vector3(b, b, b));
    // The rebind follows the parenting, so the new body is already part of the holder's hierarchy.
    if (auto* poser = holder->getComponent<engine::Animator>()) poser->Rebind();
    holder->setActive(false);
    holder->setActive(true);
}

bool SelectionPreview::CallByName(engine::GameObject* target, std::string_view method) {
    if (!target) return false;
    engine::Engine& engine = engine::Engine::current();
    bool called = false;
    // A snapshot: a receiver may add components.
    const auto components = target->components();
    // The loop does not stop at the first match, so several components of one object can answer
    // the same call.
    for (const auto& component : components)
        if (component && engine.callMethod(*component, method, {})) called = true;
    return called;
}

std::string SelectionPreview::Whole(float value) { return engine::FormatNumber(value, 0); }

void SelectionPreview::SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

void SelectionPreview::SetSprite(const engine::Handle<engine::Image>& image,
                                 const std::string& path) {
    if (engine::Image* i = image.get()) i->setSprite(engine::Resources::Load<engine::Sprite>(path));
}

}  // namespace modes
