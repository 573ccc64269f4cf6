/*
 * Holds the window factory in a function-local static, ready even for registration during static
 * initialisation.
 */
#include "app/FrontEnd.h"

namespace app {

namespace {
FrontEndFactory& slot() {
    static FrontEndFactory factory = nullptr;
    return factory;
}
}  // namespace

void registerFrontEnd(FrontEndFactory factory) { slot() = factory; }

FrontEndFactory frontEndFactory() { return slot(); }

}  // namespace app
