#include "match/MyClipDistance.h"

namespace match {
ENGINE_REGISTER(MyClipDistance);
}  // namespace match
