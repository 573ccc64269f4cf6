#pragma once
// Base of the settings helpers that live on a scene object.
#include "framework/ISettingHelper.h"
#include "platform/core/Component.h"

namespace Tarnwell {

class SettingHelperBase : public engine::Behaviour, public ISettingHelper {};

}  // namespace Tarnwell
