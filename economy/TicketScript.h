#pragma once
// The pack panel of training-ticket packs for silver (the panel shows no ticket count: the stored count is read where tickets are shown): one pack of the authored lists on show, browsed with wrap-around
// at both ends; a buy pays the price in "Silver" and adds the pack to "TrainingTickets".
// Refusals: the beep on BeepSoundGO, the log line and the not-enough-money tip.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace economy {

class TicketScript : public engine::Behaviour {
  public:
    // Entry i: the price of pack i, and what pack i adds (content values).
    std::vector<int> Ticket_Prices;
    std::vector<int> Tickets;
    engine::Handle<engine::GameObject> Tickets_GO;
    int Swipe_Counter = 0;
    engine::Handle<engine::GameObject> Gold_GO;        // GlobalGoldScript
    engine::Handle<engine::GameObject> Global_Silver;  // GlobalExpScript
    engine::Handle<engine::GameObject> BeepSoundGO;
    engine::Handle<engine::Text> Ticket_Count_Text;
    engine::Handle<engine::Text> Ticket_Price_Text;

    // Refuses, with a warning, what the content got wrong (PackPanel.h).
    void Awake() override;
    // Shows the panel; the texts keep what they show until the first swipe.
    void Activate_Visual_Store();
    void SwipeLeftTickets();
    void SwipeRightTickets();
    void BuyThisTicket();

    static void Reflect(engine::ClassBuilder<TicketScript>& c);
};

}  // namespace economy
