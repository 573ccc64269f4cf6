// Field registration of the style, move and catalogue types.
#include "fighters/Fighting_Styles.h"
#include "fighters/Moves.h"
#include "fighters/SkinScript.h"
#include "platform/Fields.h"

namespace fighters {

// Standup_List and Ground_List are registered as separate fields, so a style's standing and ground
// lists are filled independently.
void Fighting_Styles::Reflect(engine::ClassBuilder<Fighting_Styles>& c) {
    c.field("FightingStyle", &Fighting_Styles::FightingStyle)
        .field("SilverPrice", &Fighting_Styles::SilverPrice)
        .field("AvaibleOnStart", &Fighting_Styles::AvaibleOnStart)
        .field("Unlocked", &Fighting_Styles::Unlocked)
        .field("Standup_List", &Fighting_Styles::Standup_List)
        .field("Ground_List", &Fighting_Styles::Ground_List);
}

// The three bools are independent fields; nothing here makes them exclude one another.
void Moves::Reflect(engine::ClassBuilder<Moves>& c) {
    c.field("Name", &Moves::Name)
        .field("BaseDamage", &Moves::BaseDamage)
        .field("Attack_Int", &Moves::Attack_Int)
        .field("SubmissionBool", &Moves::SubmissionBool)
        .field("GroundPunchesBool", &Moves::GroundPunchesBool)
        .field("TakeDownBool", &Moves::TakeDownBool);
}

// Customize_Body depends on four of these: AvaibleByStart decides whether an item is offered,
// NameString is the name listed and saved, and Afrof and Chinesef are the face blend weights a
// skin brings.
void SkinScript::Reflect(engine::ClassBuilder<SkinScript>& c) {
    c.field("Gold_PriceInt", &SkinScript::Gold_PriceInt)
        .field("Silver_PriceInt", &SkinScript::Silver_PriceInt)
        .field("AvaibleByStart", &SkinScript::AvaibleByStart)
        .field("NotInStore", &SkinScript::NotInStore)
        .field("NameString", &SkinScript::NameString)
        .field("Afrof", &SkinScript::Afrof)
        .field("Chinesef", &SkinScript::Chinesef);
}

// Each type needs its own registration beside its Reflect; a type added here needs both.
ENGINE_REGISTER(Fighting_Styles);
ENGINE_REGISTER(Moves);
ENGINE_REGISTER(SkinScript);

}  // namespace fighters
