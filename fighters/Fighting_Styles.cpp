/*
 * Publishes the style's data members under fixed names and registers the component type with the
 * engine.
 */
#include "fighters/Fighting_Styles.h"

#include "platform/core/Fields.h"

namespace fighters {

Fighting_Styles::~Fighting_Styles() = default;

void Fighting_Styles::Reflect(engine::ClassBuilder<Fighting_Styles>& c) {
    // Each string is the name the engine knows the member by, so keep its spelling when renaming a
    // member.
    c.field("FightingStyle", &Fighting_Styles::FightingStyle)
        .field("SilverPrice", &Fighting_Styles::SilverPrice)
        .field("AvaibleOnStart", &Fighting_Styles::AvaibleOnStart)
        .field("Unlocked", &Fighting_Styles::Unlocked)
        .field("Standup_List", &Fighting_Styles::Standup_List)
        .field("Ground_List", &Fighting_Styles::Ground_List);
}

ENGINE_REGISTER(Fighting_Styles);

}  // namespace fighters
