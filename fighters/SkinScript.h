#pragma once
// A catalogue item: one skin, normal map, tattoo, pair of gloves, pair of shorts, hair
// or beard that the creator offers and the stores sell. A component on an item object
// in one of the catalogue folders ("SkinsPrefab", "GlovesPrefab", ...).
#include <string>

#include "platform/core/Component.h"

namespace fighters {

class SkinScript : public engine::Behaviour {
  public:
    SkinScript() = default;
    SkinScript(const SkinScript&) = default;
    // Defined in the source, so that every user of the class also links its registration.
    ~SkinScript() override;

    int Gold_PriceInt = 0;  // 0: sold for silver
    int Silver_PriceInt = 0;
    bool AvaibleByStart = false;
    bool NotInStore = false;
    std::string NameString;  // texture or object name; ownership tag
    float Afrof = 0;
    float Chinesef = 0;

    static void Reflect(engine::ClassBuilder<SkinScript>& c);
};

}  // namespace fighters
