#pragma once
// The creator scene "Customization" over the game's own content, driven the way a player
// drives it: clicks, typing and drags queued into the input queue and played by frames.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fighters/CreateNewPlayer.h"
#include "fighters/Create_CustomizeCharacter.h"
#include "fighters/Custom_Clothes.h"
#include "fighters/Custom_Hairs_Beards.h"
#include "fighters/Customize_Body.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/PlayerInfoScript.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/Customization.h"
#include "tests/support/EngineFixture.h"

namespace creator_tests {

using engine::GameObject;

class CreatorTest : public testing_support::EngineTest {
  protected:
    // The game's first run, as the menu scene runs it: the three created fighters' records.
    void firstRun() {
        load([] { GameObject::Create("First run")->addComponent<fighters::CreateNewPlayer>(); },
             "FirstRun");
        step();
    }
    // Loads the creator and plays its first frame, in which the panels start.
    void open() {
        engine().loadSceneNow(scenes::kCustomization);
        step();
    }

    GameObject* creator() const { return GameObject::Find("Creator"); }
    fighters::Create_CustomizeCharacter& shell() const {
        return *creator()->getComponent<fighters::Create_CustomizeCharacter>();
    }
    fighters::PlayerInfoScript& info() const {
        return *creator()->getComponent<fighters::PlayerInfoScript>();
    }
    fighters::Customize_Body& body() const {
        return *creator()->getComponent<fighters::Customize_Body>();
    }
    fighters::Custom_Clothes& clothes() const {
        return *creator()->getComponent<fighters::Custom_Clothes>();
    }
    fighters::Custom_Hairs_Beards& hair() const {
        return *creator()->getComponent<fighters::Custom_Hairs_Beards>();
    }

    // The preview body and its parts.
    GameObject* preview() const { return shell().Player1GO.get(); }
    engine::SkinnedMeshRenderer* previewRenderer(std::string_view part) const {
        engine::Transform* t =
            fighters::TransformDeepChildExtension::FindDeepChild(preview()->transform(), part);
        return t ? t->gameObject()->getComponent<engine::SkinnedMeshRenderer>() : nullptr;
    }
    engine::Material* bodyMaterial(size_t index) const {
        return previewRenderer("Mesh")->materials().at(index);
    }
    std::string bodyTexture(std::string_view property) const {
        engine::Texture* t = bodyMaterial(0)->GetTexture(property);
        return t ? engine::Resources::pathOf(t) : "";
    }
    std::string glovesTexture() const {
        engine::Texture* t = bodyMaterial(1)->mainTexture();
        return t ? engine::Resources::pathOf(t) : "";
    }
    std::string shortsTexture() const {
        engine::Texture* t = previewRenderer("Shorts")->materials().at(0)->mainTexture();
        return t ? engine::Resources::pathOf(t) : "";
    }
    GameObject* headChild(std::string_view name) const {
        engine::Transform* head = fighters::TransformDeepChildExtension::FindDeepChild(
            preview()->transform(), "Bip001 Head");
        for (engine::Transform* child : head->children())
            if (child->gameObject()->name() == name) return child->gameObject();
        return nullptr;
    }
    // The names of the switched-on objects under the head bone, in order.
    std::vector<std::string> shownHeadObjects() const {
        std::vector<std::string> out;
        engine::Transform* head = fighters::TransformDeepChildExtension::FindDeepChild(
            preview()->transform(), "Bip001 Head");
        for (engine::Transform* child : head->children())
            if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->name());
        return out;
    }
    // The material colour of a head object's renderer (plain or skinned).
    engine::Color headColour(std::string_view name) const {
        GameObject* go = headChild(name);
        engine::Renderer* r = go->getComponent<engine::MeshRenderer>();
        if (!r) r = go->getComponent<engine::SkinnedMeshRenderer>();
        return r->material()->color();
    }
    float previewScale() const { return preview()->transform()->localScale().x; }

    // Clicks the live button bound to Class.Method and plays the frame.
    void click(std::string_view cls, std::string_view method) {
        engine::Button* b = engine::UiQuery::findButton(cls, method);
        ASSERT_NE(b, nullptr) << "no live button for " << cls << "." << method;
        engine::UiQuery::clickWidget(*b);
        step();
    }
    void clickObject(std::string_view path) {
        engine::UiQuery::clickObject(path);
        step();
    }
    void openLooks() { click("PlayerLooks", "Start_Looks"); }

    // Focuses the field, types the text one frame later and plays that frame.
    void type(std::string_view fieldPath, std::string_view text) {
        clickObject(fieldPath);
        engine::Input::queue().text(text);
        step();
    }
    // A press on the empty middle of the screen ends the edit of the focused field.
    void clickAway() {
        engine::UiQuery::clickAt({960, 540});
        step();
    }

    engine::Scrollbar& scrollbar(std::string_view path) const {
        return *GameObject::Find(path)->getComponent<engine::Scrollbar>();
    }
    // The pixel on a horizontal scrollbar that puts its handle at `value`.
    static engine::Vector2 pixelFor(engine::Scrollbar& bar, float value) {
        engine::Rect r = bar.rectTransform()->screenRect();
        float handle = r.width * bar.size();
        return {r.xMin() + handle / 2 + value * (r.width - handle), r.center().y};
    }
    // A finger presses the scrollbar at `from`, drags to `to` and lifts, a frame each.
    void drag(std::string_view path, float from, float to) {
        engine::Scrollbar& bar = scrollbar(path);
        engine::Vector2 a = pixelFor(bar, from), b = pixelFor(bar, to);
        engine::Input::queue().touchDown(1, a.x, a.y);
        step();
        engine::Input::queue().touchMove(1, b.x, b.y);
        step();
        engine::Input::queue().touchUp(1);
        step();
    }

    template <class T>
    static T tag(const std::string& fighter, const char* name) {
        return engine::SaveFiles::Load<T>(fighters::RecordKey(fighter, name));
    }
    template <class T>
    static void setTag(const std::string& fighter, const char* name, const T& value) {
        engine::SaveFiles::Save(fighters::RecordKey(fighter, name), value);
    }
    static int slot() { return engine::StoredSettings::GetInt("Current_Custom_Fighter", -1); }
    static engine::Color hairColour(int code) {
        return fighters::HairColorTable().at(static_cast<size_t>(code));
    }
};

inline constexpr const char* kLW = "My_LW_Fighter";
inline constexpr const char* kMW = "My_MW_Fighter";
inline constexpr const char* kHW = "My_HW_Fighter";

}  // namespace creator_tests
