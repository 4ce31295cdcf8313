#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"

namespace tinygltf {
class Model;
}

namespace orvane::sample {

/// Writes a ".glb" file that the engine reads back as it was given.
class GltfWriter {
public:
    GltfWriter();
    ~GltfWriter();

    /// Adds a mesh, and a node of the same name that shows it.
    GltfWriter& AddMesh(const std::string& name, const engine::Geometry& shape);

    std::string Glb() const;

private:
    /// Adds an accessor whose elements have `width` numbers each, and answers its index.
    template <class Number>
    int AddAccessor(const std::vector<Number>& numbers, int width);

    std::unique_ptr<tinygltf::Model> model_;
};

}  // namespace orvane::sample
