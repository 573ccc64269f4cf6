#pragma once
// The store of tattoos: the items of "TattoosPrefab" that are neither free from the start nor
// owned (in ALL_MY_TATTOO.txt), one on show at a time with its price and a preview.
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

class Tattoo_Store : public engine::Behaviour {
  public:
    static constexpr const char* kOwnershipList = "ALL_MY_TATTOO.txt";

    cosmetics::ItemList ALL_Tattoo_Prefab;
    cosmetics::ItemList ALL_AvaibleTattoo;
    std::string SavedString;
    engine::Handle<engine::GameObject> Tattoo_GO;
    std::vector<engine::Handle<engine::GameObject>> Hide;
    std::vector<engine::Handle<engine::GameObject>> Show;
    int SwipeCounterTattoo = 0;
    // The preview model's renderer: the item's texture goes on its first material.
    engine::Handle<engine::Renderer> TattooMesh;
    engine::Handle<engine::GameObject> Gold_GO;        // GlobalGoldScript
    engine::Handle<engine::GameObject> Global_Silver;  // GlobalExpScript
    engine::Handle<engine::GameObject> BeepSoundGO;
    engine::Handle<engine::Text> Short_Price_Text_Gold;
    engine::Handle<engine::Text> Short_Price_Text_Silver;

    // Builds the lists.
    void Awake() override;
    // Shows the panel and steps back one item (or the sold-out state).
    void Activate_Visual_Store();
    void SwipeLeftTattoo();
    void SwipeRightTattoo();
    void BuyThisTattoo();
    void Hide_Show_GOS();

    static void Reflect(engine::ClassBuilder<Tattoo_Store>& c);

  private:
    static const cosmetics::Catalogue kCatalogue;
    bool soldOut() const { return ALL_AvaibleTattoo.empty(); }
    cosmetics::View view();
};

}  // namespace economy
