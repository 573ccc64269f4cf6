#pragma once
// The display label an editor field carries. No run-time behaviour: builders and the scene
// listing name fields by their own names.
#include <string>

namespace Tarnwell {

struct CustomLabelAttribute {
    explicit CustomLabelAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace Tarnwell
