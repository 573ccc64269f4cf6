/*
 * Looks up blend shapes by index or name in a plain list, and builds meshes from JSON content. A
 * shape's index is its position in that list, so the order of the names matters.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>

#include "platform/base/Json.h"
#include "platform/render/Texture.h"

namespace engine {

Mesh::Mesh(std::string name, std::vector<std::string> blendShapeNames)
    : Object(std::move(name)), blendShapes_(std::move(blendShapeNames)) {}

const std::string& Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= blendShapeCount())
        throw std::out_of_range("blend shape index " + std::to_string(index) +
                                " is out of range for mesh \"" + name() + "\"");
    return blendShapes_.at(static_cast<size_t>(index));
}

// With duplicate names the lowest index wins.
int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Mesh> Mesh::fromContent(const JsonValue& entry, std::string name, AssetRefs* refs) {
    std::vector<std::string> shapes;
    // A skipped entry leaves no gap, so later shapes move down: ["Thin", 5, "Fat"] puts "Fat" at
    // index 1.
    for (const JsonValue& shape : entry["blendShapes"].items()) {
        if (shape.isString())
            shapes.push_back(shape.asString());
        else if (refs)
            refs->warn("blend shape name is not a string: " + shape.dump());
    }
    auto mesh = std::make_shared<Mesh>(std::move(name), std::move(shapes));
    JsonValue bounds = entry["bounds"];
    // Without a bounds object the mesh keeps the MeshBounds defaults, a unit cube at the origin.
    if (bounds.isObject()) {
        MeshBounds b;
        b.center = detail::vector3FromJson(bounds["center"], b.center);
        b.size = detail::vector3FromJson(bounds["size"], b.size);
        mesh->setBounds(b);
    }
    return mesh;
}

namespace {

// Initialising this constant registers the loader, which returns the mesh as a list of one.
[[maybe_unused]] const bool registered = detail::registerContentType(
    "Mesh", [](const JsonValue& e, const std::string& name, AssetRefs* refs) {
        return std::vector<std::shared_ptr<Object>>{Mesh::fromContent(e, name, refs)};
    });

}  // namespace

}  // namespace engine
