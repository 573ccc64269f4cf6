#pragma once
// The coach panel: each style of AllSyles is a coach sold once. Its price is the style's
// SilverPrice number, charged in "Gold" (the panel always did so; whoever authors style
// prices sets the coach prices with them). Bought coaches are kept in ALL_MY_COACHES.txt, one
// tag per style object name; that list is the panel's own and makes no style usable by any
// fighter. Entry i of OwnedText is coach i's owned mark, entry i of Coaches its offer.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace economy {

class BuyCoach : public engine::Behaviour {
  public:
    static constexpr const char* kFile = "ALL_MY_COACHES.txt";

    std::vector<engine::Handle<engine::GameObject>> AllSyles;  // each with Fighting_Styles
    std::vector<bool> Owned_Coach;
    std::vector<engine::Handle<engine::GameObject>> OwnedText;
    std::vector<engine::Handle<engine::GameObject>> Coaches;
    engine::Handle<engine::GameObject> GlobalGoldGO;
    engine::Handle<engine::GameObject> BeepSoundGO;

    // "ALL_MY_COACHES.txt?tag=<name>".
    static std::string CoachTag(const std::string& styleName);

    // Rebuilds Owned_Coach from the list and shows each owned coach's mark instead of its offer.
    void Start() override;
    // The buy button of coach CoachInt (its index in AllSyles).
    void Buy_Coach_Store(int CoachInt);

    static void Reflect(engine::ClassBuilder<BuyCoach>& c);

  private:
    static void setActive(std::vector<engine::Handle<engine::GameObject>>& list, int i, bool on);
};

}  // namespace economy
