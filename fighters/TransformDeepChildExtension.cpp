/*
 * Finds a descendant by exact name through recursion; the starting transform itself is not
 * compared.
 */
#include "fighters/TransformDeepChildExtension.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace fighters {

engine::Transform* TransformDeepChildExtension::FindDeepChild(const engine::Transform* aParent,
                                                              std::string_view aName) {
    if (!aParent) return nullptr;
    for (engine::Transform* child : aParent->children())
        if (child->gameObject()->name() == aName) return child;
    // If the children are A and "Mesh" and A holds another "Mesh", the direct child has already
    // been returned above.
    for (engine::Transform* child : aParent->children())
        if (engine::Transform* found = FindDeepChild(child, aName)) return found;
    return nullptr;
}

}  // namespace fighters
