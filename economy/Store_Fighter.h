#pragma once
// The fighter store: the roster fighters sold in the store (Avaible_Store) and not yet owned,
// one at a time on the stage with name, country, weight class, style, the gold price and two
// strengths. The gold buy makes the fighter owned with a tenth of its template's attributes;
// it needs more gold than the price (a balance equal to the price is refused). The video
// choice asks for a rewarded video with the code "1002"; when the reward comes back
// (VideoGetFinalCC, called by the framework's receiver) the fighter that was on show when
// the video was asked for becomes owned with its full attributes.
//
// With nothing for sale (at load, or after the last purchase) the store shows SoldOut_GO and
// hides Offer_GO instead of a fighter.
#include <string>
#include <vector>

#include "fighters/FighterStats.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class Store_Fighter : public engine::Behaviour {
  public:
    static constexpr const char* kVideoCode = "1002";
    static constexpr const char* kVideoPriceText = "视频获取";

    engine::Handle<engine::GameObject> Player1GO;
    std::vector<engine::Handle<fighters::FighterStats>> AllFighters;
    std::vector<engine::Handle<fighters::FighterStats>> AllAvaibleFighters;
    int Player1Counter = 0;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    engine::Handle<engine::Image> Player1WeightClassImage;
    engine::Handle<engine::Text> PlayerName_Text;
    engine::Handle<engine::Text> Country_Text;
    engine::Handle<engine::Text> FightingStyle_Text;
    engine::Handle<engine::Text> StartPrice_Text;
    engine::Handle<engine::Text> EndPrice_Text;
    engine::Handle<engine::Text> TotalStartStrength;
    engine::Handle<engine::Text> TotalEndStrength;
    engine::Handle<engine::GameObject> GlobalGold_GO;
    engine::Handle<engine::GameObject> BeepSound;
    // The sold-out notice, and what it replaces (the buttons and read-outs of an offer).
    engine::Handle<engine::GameObject> SoldOut_GO;
    engine::Handle<engine::GameObject> Offer_GO;
    // The fighter on show when the video was last asked for; "" when no video is pending.
    std::string VideoFighter;

    void Start() override;
    void SwipeLeft();
    void SwipeRight();
    // 0: the gold buy; anything else: the video.
    void BuyFighter(int finalValues);
    void VideoGetFinalCC();
    void CreatePlayer1(const std::string& Player_To_Load, engine::GameObject* Player_GO);

    static void Reflect(engine::ClassBuilder<Store_Fighter>& c);

  private:
    bool soldOut();
    void grant(size_t index, bool finalValues);
};

}  // namespace economy
