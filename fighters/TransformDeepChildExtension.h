#pragma once
// Descendant search by name, as the appearance applier, its callers and the creator use it.
#include <string_view>

namespace engine {
class Transform;
}

namespace fighters {

class TransformDeepChildExtension {
  public:
    // The first descendant of `aParent` named `aName`, inactive ones included: at every node
    // all direct children are compared before any of them is descended into, then each
    // child's subtree is searched in order. Null when there is none (or no parent).
    static engine::Transform* FindDeepChild(const engine::Transform* aParent,
                                            std::string_view aName);
};

}  // namespace fighters
