/*
 * Binds a catalogue item's prices, flags, name and two float values to field names the engine can
 * look up.
 */
#include "fighters/SkinScript.h"

#include "platform/core/Fields.h"

namespace fighters {

SkinScript::~SkinScript() = default;

// The quoted names are the engine's keys; a member may be renamed if its string stays.
void SkinScript::Reflect(engine::ClassBuilder<SkinScript>& c) {
    c.field("Gold_PriceInt", &SkinScript::Gold_PriceInt)
        .field("Silver_PriceInt", &SkinScript::Silver_PriceInt)
        .field("AvaibleByStart", &SkinScript::AvaibleByStart)
        .field("NotInStore", &SkinScript::NotInStore)
        .field("NameString", &SkinScript::NameString)
        .field("Afrof", &SkinScript::Afrof)
        .field("Chinesef", &SkinScript::Chinesef);
}

ENGINE_REGISTER(SkinScript);

}  // namespace fighters
