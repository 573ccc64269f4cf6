/*
 * Registers the language names in value order; the XML dictionary reader compares them with its
 * Language attributes.
 */
#include "framework/Language.h"

#include "platform/core/Enums.h"

namespace {
const engine::EnumRegistration<Tarnwell::Language> names({"Unspecified", "ChineseSimplified",
                                                          "English"});
}  // namespace
