#pragma once
// Text content: content type "Text", {"type": "Text", "text": "..."} or
// {"type": "Text", "file": "Name.txt"} naming a file beside the entry whose bytes are the
// text (UTF-8, as stored).
#include <string>

#include "platform/core/Object.h"

namespace engine {

class TextAsset : public Object {
  public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace engine
