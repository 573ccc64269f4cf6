/*
 * Joins the ticket panel to the shared pack functions, which do the wrapping, drawing and paying.
 * Swipe_Counter links them: a swipe moves it and redraws, and a buy takes the pack it points at.
 */
#include "economy/TicketScript.h"

#include "economy/PackPanel.h"
#include "platform/core/Fields.h"
#include "platform/ui/Widgets.h"

namespace economy {

void TicketScript::Awake() { packs::CheckLists("TicketScript", Ticket_Prices, Tickets); }

void TicketScript::Activate_Visual_Store() {
    if (Tickets_GO) Tickets_GO->setActive(true);
}

void TicketScript::SwipeLeftTickets() {
    // The number of prices sets the browsing range, and the same index then goes to both lists, so
    // Tickets needs an entry for each price. The counter moves before Show, which draws the pack
    // at the new index.
    Swipe_Counter = packs::Previous(Swipe_Counter, Ticket_Prices.size());
    packs::Show(Ticket_Prices, Tickets, Swipe_Counter, Ticket_Count_Text.get(), Ticket_Price_Text.get());
}

void TicketScript::SwipeRightTickets() {
    Swipe_Counter = packs::Next(Swipe_Counter, Ticket_Prices.size());
    packs::Show(Ticket_Prices, Tickets, Swipe_Counter, Ticket_Count_Text.get(), Ticket_Price_Text.get());
}

void TicketScript::BuyThisTicket() {
    // "TrainingTickets" is the stored count that TrainingPoints::StartTraining reads and lowers by
    // one, so the key must be spelt the same in both places.
    const packs::Purchase p{"Silver", Global_Silver.get(), "TrainingTickets", BeepSoundGO.get(), gameObject()};
    if (packs::Buy(p, Ticket_Prices, Tickets, Swipe_Counter)) {
    }
}

void TicketScript::Reflect(engine::ClassBuilder<TicketScript>& c) {
    c.field("Ticket_Prices", &TicketScript::Ticket_Prices)
        .field("Tickets", &TicketScript::Tickets)
        .field("Tickets_GO", &TicketScript::Tickets_GO)
        .field("Swipe_Counter", &TicketScript::Swipe_Counter)
        .field("Gold_GO", &TicketScript::Gold_GO)
        .field("Global_Silver", &TicketScript::Global_Silver)
        .field("BeepSoundGO", &TicketScript::BeepSoundGO)
        .field("Ticket_Count_Text", &TicketScript::Ticket_Count_Text)
        .field("Ticket_Price_Text", &TicketScript::Ticket_Price_Text);
    c.method("Activate_Visual_Store", &TicketScript::Activate_Visual_Store)
        .method("SwipeLeftTickets", &TicketScript::SwipeLeftTickets)
        .method("SwipeRightTickets", &TicketScript::SwipeRightTickets)
        .method("BuyThisTicket", &TicketScript::BuyThisTicket);
}

ENGINE_REGISTER(TicketScript);

}  // namespace economy
