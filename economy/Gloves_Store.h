#pragma once
// The store of gloves: the items of "GlovesPrefab" that are neither free from the start nor
// owned (in ALL_MY_GLOVES.txt), one on show at a time with its price and a preview.
// Sold out (nothing left): the objects of Show on, those of Hide off.
#include <string>
#include <vector>

#include "economy/CosmeticStore.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace economy {

class Gloves_Store : public engine::Behaviour {
  public:
    static constexpr const char* kOwnershipList = "ALL_MY_GLOVES.txt";

    cosmetics::ItemList ALL_Gloves_Prefab;
    cosmetics::ItemList ALL_AvaibleGloves;
    std::string SavedString;
    engine::Handle<engine::GameObject> Gloves_GO;
    std::vector<engine::Handle<engine::GameObject>> Hide;
    std::vector<engine::Handle<engine::GameObject>> Show;
    int SwipeCounterGloves = 0;
    // The preview model's renderer: the item's texture goes on its first material.
    engine::Handle<engine::Renderer> GlovesMesh;
    engine::Handle<engine::GameObject> Gold_GO;        // GlobalGoldScript
    engine::Handle<engine::GameObject> Global_Silver;  // GlobalExpScript
    engine::Handle<engine::GameObject> BeepSoundGO;
    engine::Handle<engine::Text> Short_Price_Text_Gold;
    engine::Handle<engine::Text> Short_Price_Text_Silver;

    // Builds the lists.
    void Awake() override;
    // Shows the panel and steps back one item (or the sold-out state).
    void Activate_Visual_Store();
    void SwipeLeftGloves();
    void SwipeRightGloves();
    void BuyThisGloves();
    void Hide_Show_GOS();

    static void Reflect(engine::ClassBuilder<Gloves_Store>& c);

  private:
    static const cosmetics::Catalogue kCatalogue;
    bool soldOut() const { return ALL_AvaibleGloves.empty(); }
    cosmetics::View view();
};

}  // namespace economy
