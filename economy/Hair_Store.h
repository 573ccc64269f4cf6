#pragma once
// The store of hair styles: the items of "HairsPrefab" that are neither free from the start nor
// owned (in ALL_MY_HAIRS.txt), one on show at a time with its price and a preview.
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

class Hair_Store : public engine::Behaviour {
  public:
    static constexpr const char* kOwnershipList = "ALL_MY_HAIRS.txt";

    cosmetics::ItemList ALL_Hairs_Prefab;
    cosmetics::ItemList ALL_AvaibleHairs;
    std::string SavedString;
    engine::Handle<engine::GameObject> Hairs_GO;
    std::vector<engine::Handle<engine::GameObject>> Hide;
    std::vector<engine::Handle<engine::GameObject>> Show;
    int SwipeCounterHairs = 0;
    // The preview model's head bone: the child named after the item shows, every other one
    // (a beard among them) hides.
    engine::Handle<engine::Transform> HeadPlayer1Bone;
    engine::Handle<engine::GameObject> Gold_GO;        // GlobalGoldScript
    engine::Handle<engine::GameObject> Global_Silver;  // GlobalExpScript
    engine::Handle<engine::GameObject> BeepSoundGO;
    engine::Handle<engine::Text> Short_Price_Text_Gold;
    engine::Handle<engine::Text> Short_Price_Text_Silver;

    // Builds the lists.
    void Awake() override;
    // Shows the panel and steps back one item (or the sold-out state).
    void Activate_Visual_Store();
    void SwipeLeftHairs();
    void SwipeRightHairs();
    void BuyThisHair();
    void Hide_Show_GOS();

    static void Reflect(engine::ClassBuilder<Hair_Store>& c);

  private:
    static const cosmetics::Catalogue kCatalogue;
    bool soldOut() const { return ALL_AvaibleHairs.empty(); }
    cosmetics::View view();
};

}  // namespace economy
