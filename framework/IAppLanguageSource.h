#pragma once
// What the localisation service asks the advert service at start: the language the host's
// SDK wants (Unspecified when it has no opinion). The advert service implements it.
#include "framework/Language.h"

namespace Tarnwell {

class IAppLanguageSource {
  public:
    virtual ~IAppLanguageSource() = default;
    virtual Language GetAppLanguage() = 0;
};

}  // namespace Tarnwell
