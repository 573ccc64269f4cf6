#pragma once
// Scene marker with no behaviour.
#include "platform/core/Component.h"

namespace match {

class ChangeShader : public engine::Behaviour {};

}  // namespace match
