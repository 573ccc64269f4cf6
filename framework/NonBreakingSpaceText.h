#pragma once
// Keeps a text from wrapping at spaces: each time its text is rebuilt, every space (U+0020)
// becomes a no-break space (U+00A0).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Text;
}

namespace Tarnwell {

class NonBreakingSpaceText : public engine::Behaviour {
  public:
    static constexpr const char* kNoBreakSpace = "\u00A0";
    void Start() override;

  private:
    void OnTextChange();
    engine::Handle<engine::Text> m_Text;
};

}  // namespace Tarnwell
