#pragma once
// The scene loader of the menus; its operations (Exit_InGame, ...) come with the scene flow.
#include "platform/Component.h"

namespace modes {

class LoadLevel : public engine::Behaviour {};

}  // namespace modes
