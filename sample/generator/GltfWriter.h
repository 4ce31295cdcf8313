#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Mesh.h"

namespace tinygltf {
class Model;
}

namespace orvane::sample {

/// Writes a ".glb" file that the engine reads back as it was given.
class GltfWriter {
public:
    GltfWriter();
    GltfWriter(GltfWriter&& other) noexcept;
    ~GltfWriter();

    /// Adds a node that bones and tracks can name by its path. Its parent must be there.
    GltfWriter& AddNode(const std::string& path, engine::Vector3 localPosition = {});
    /// Adds a mesh, and a node of the same name that shows it. A skin comes with the path of each of its bones.
    GltfWriter& AddMesh(const std::string& name, const engine::Geometry& shape, const engine::Skin& skin = {},
                        const std::vector<std::string>& bones = {});
    GltfWriter& AddClip(const std::string& name, const engine::AnimationClip& clip);

    std::string Glb() const;

private:
    /// Adds an accessor whose elements have `width` numbers each, and answers its index.
    template <class Number>
    int AddAccessor(const std::vector<Number>& numbers, int width);
    int AddSkin(const engine::Skin& skin, const std::vector<std::string>& bones);

    std::unique_ptr<tinygltf::Model> model_;
    std::map<std::string, int> nodes_;  ///< by path
};

}  // namespace orvane::sample
