#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/objects/Data.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// How many bones move each vertex at most: the heaviest ones. `Auto` is all four.
enum class SkinQuality { Auto = 0, OneBone = 1, TwoBones = 2, FourBones = 4 };

constexpr auto Members(SkinQuality /*type*/) {
    using enum SkinQuality;
    return std::to_array<EnumMember<SkinQuality>>(
        {{"Auto", Auto}, {"OneBone", OneBone}, {"TwoBones", TwoBones}, {"FourBones", FourBones}});
}

/// Draws a mesh whose vertices follow bones. It is deformed on the processor, so that every shader can draw it, and
/// only when a bone has moved.
class SkinnedMeshRenderer final : public Renderer {
public:
    template <class Field>
    static void ListFields(Field& field) {
        Renderer::ListFields(field);
        field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
        field("bones", &SkinnedMeshRenderer::bones);
        field("quality", &SkinnedMeshRenderer::quality);
        field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    }

    /// A new, plain mesh of the present pose, in the object's own space.
    Ref<Mesh> Bake() const;

    /// In the object's own space.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    Ref<Mesh> sharedMesh;
    /// One for each of the mesh's bind poses. What hangs on a missing bone stays as it was modelled.
    std::vector<Ref<SceneObject>> bones;
    SkinQuality quality = SkinQuality::Auto;
    /// The bounds follow the pose, which is then worked out even if no camera sees it. Otherwise they are the mesh's.
    bool updateWhenOffscreen = false;

private:
    /// The mesh in the present pose; null without a mesh.
    Mesh* Posed() const;
    /// Whether anything that the pose depends on has changed since the last call.
    bool PoseChanged() const;
    std::vector<Matrix4> BoneMatrices() const;

    mutable Ref<Mesh> posed_;
    mutable std::vector<std::uint64_t> posedFrom_;
};

/// A new mesh with the first sub-mesh of each part as a sub-mesh of its own. Its bones are those of the first part,
/// then those of the second, and so on.
Ref<Mesh> CombineSkinned(const std::vector<Ref<Mesh>>& parts);

}  // namespace engine
