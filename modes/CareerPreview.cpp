/*
 * Fills a set of readout widgets from one fighter and puts its body under a holder. ShowFighter
 * scales the holder through CareerHolderScale, writes the boosted attributes and hands the body
 * change to SelectionPreview.
 */
#include "modes/CareerPreview.h"

#include "economy/FighterBoosts.h"
#include "fighters/FighterStats.h"
#include "fighters/SelectionPreview.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace modes::career {

// Proportional to height: 146 cm gives 24 and 219 cm gives 36.
float CareerHolderScale(int heightCm) {
    return static_cast<float>(heightCm) * (12.0f / 73.0f);
}

void ShowFighter(const Readout& r, fighters::FighterStats& f, int p, engine::GameObject* holder,
                 engine::Handle<engine::GameObject>& previous,
                 fighters::AppearanceVariant variant, const std::string& controller) {
    using P = SelectionPreview;
    if (holder) {
        const float h = CareerHolderScale(f.Height);
        holder->transform()->setLocalScale(engine::Vector3(h, h, h));
    }
    auto boosted = [p](float v) { return economy::PreviewBoosted(v, p); };
    P::SetText(r.health, P::Whole(boosted(f.Health)));
    P::SetText(r.power, P::Whole(boosted(f.Power)));
    P::SetText(r.speed, P::Whole(boosted(f.Speed)));
    P::SetText(r.stamina, P::Whole(boosted(f.Stamina)));
    P::SetText(r.defence, P::Whole(boosted(f.Defense)));
    // The boost is applied to the raw sum, not to the boosted attributes.
    const float t = f.Health + f.Stamina + f.Power + f.Defense + f.Speed;
    P::SetText(r.total, P::Whole(boosted(t)));
    P::SetText(r.country, f.CountryName);
    f.Fighting_Style();
    P::SetText(r.style, f.FightinStyle_String);
    P::SetText(r.name, f.ShownName);
    P::SetText(r.surname, f.Surname);
    P::SetSprite(r.flag, "Flags/" + f.CountryName);
    // Sets WeightClassString, which names the sprite below, so it has to run first.
    f.Weight_Classes();
    P::SetSprite(r.weightClass, "Weights/" + f.WeightClassString);
    // Copies the sprite just set, so both images show the same class.
    if (r.weightClass2 && r.weightClass)
        r.weightClass2->setSprite(r.weightClass->sprite());
    P::ReplaceBody(previous, holder, f, variant, controller);
}

}  // namespace modes::career
