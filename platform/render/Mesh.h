#pragma once
// Mesh: a named asset with the names of its blend shapes (by index) and its bounds. There is no
// geometry: headless runs need only the blend-shape set, and a window draws the bounds.
//
// Content:
//   {"type": "Mesh", "blendShapes": ["Thin", "Old", "Fat", "Muscle"],
//    "bounds": {"center": [0, 1, 0], "size": [0.6, 1.8, 0.4]}}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector.h"

namespace engine {

class AssetRefs;
class JsonValue;

struct MeshBounds {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{1.0f, 1.0f, 1.0f};
};

class Mesh : public Object {
  public:
    explicit Mesh(std::string name = {}, std::vector<std::string> blendShapeNames = {});

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // Throws std::out_of_range for an index the mesh lacks.
    const std::string& GetBlendShapeName(int index) const;
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    const std::vector<std::string>& blendShapeNames() const { return blendShapes_; }
    void setBlendShapeNames(std::vector<std::string> names) { blendShapes_ = std::move(names); }

    const MeshBounds& bounds() const { return bounds_; }
    void setBounds(const MeshBounds& bounds) { bounds_ = bounds; }

    static std::shared_ptr<Mesh> fromContent(const JsonValue& entry, std::string name,
                                             AssetRefs* refs);

  private:
    std::vector<std::string> blendShapes_;
    MeshBounds bounds_;
};

}  // namespace engine
