#pragma once
// Leaves or restarts the fight scene; its operations (RestartLevel) come with the scene flow.
#include "platform/Component.h"

namespace modes {

class EXITgame : public engine::Behaviour {};

}  // namespace modes
