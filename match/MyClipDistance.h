#pragma once
// Scene marker with no behaviour.
#include "platform/core/Component.h"

namespace match {

class MyClipDistance : public engine::Behaviour {};

}  // namespace match
