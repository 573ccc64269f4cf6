#include "match/ChangeShader.h"

namespace match {
ENGINE_REGISTER(ChangeShader);
}  // namespace match
