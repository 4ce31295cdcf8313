/*
 * Deforms a mesh by its bones on the processor and keeps the result until the pose changes.
 * `Submit`, `Bake` and, if asked to, `LocalBounds` go through `Posed`, which asks `PoseChanged`
 * whether the kept mesh still holds and otherwise runs `Deform` on each vertex with the matrices
 * from `BoneMatrices`. `CombineSkinned` stands apart and joins several meshes and their skins into
 * one.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/cameras/DrawList.h"

namespace engine {
namespace {

void Deform(Vertex& vertex, std::span<const Skin::Influence> influences, const std::vector<Matrix4>& bones) {
    Matrix4 blended(0);
    float total = 0;
    for (const auto& [bone, weight] : influences) {
        // Relies on the heaviest influence coming first: nothing after the first one without
        // weight is looked at.
        if (weight <= 0) break;
        blended += bones[bone] * weight;
        total += weight;
    }
    if (total == 0) return;
    // Dividing by the total makes up for influences left out. Weights of 0.5 and 0.3 add up to 0.8
    // and so count as 0.625 and 0.375. The normal needs no division, as it is normalized.
    vertex.position = blended * Vector4(vertex.position, 1) / total;
    vertex.normal = Normalized(glm::mat3(blended) * vertex.normal);
}

void AppendFirstSubMesh(Geometry& joined, const Geometry& part) {
    const auto firstVertex = static_cast<std::uint32_t>(joined.vertices.size());
    joined.vertices.insert(joined.vertices.end(), part.vertices.begin(), part.vertices.end());
    // Indices count from the part's own first vertex: after 100 joined vertices, its index 5
    // becomes 105.
    for (std::uint32_t i = 0; i < part.SubMeshStart(1); ++i) joined.indices.push_back(firstVertex + part.indices[i]);
}

void AppendSkin(Skin& joined, const Skin& part) {
    const auto firstBone = static_cast<std::uint32_t>(joined.bindPoses.size());
    joined.bindPoses.insert(joined.bindPoses.end(), part.bindPoses.begin(), part.bindPoses.end());
    for (Skin::Influences influences : part.influences) {
        // After a part with 20 bind poses, the next part's bone 3 is bone 23.
        for (Skin::Influence& influence : influences) influence.bone += firstBone;
        joined.influences.push_back(influences);
    }
}

}  // namespace

Ref<Mesh> SkinnedMeshRenderer::Bake() const {
    const Mesh* posed = Posed();
    return MakeAsset<Mesh>(posed ? posed->Shape() : Geometry());
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    const Mesh* mesh = updateWhenOffscreen ? Posed() : sharedMesh.Get();
    return mesh ? mesh->LocalBounds() : Bounds();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Owner().LocalToWorld());
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (Mesh* posed = Posed()) list.Add(*posed, Owner().LocalToWorld());
}

Mesh* SkinnedMeshRenderer::Posed() const {
    if (!sharedMesh || sharedMesh->Skinning().influences.empty()) return sharedMesh.Get();
    // `PoseChanged` is asked first because it also records the present state; if it were skipped,
    // the next call would report a change again.
    if (!PoseChanged() && posed_) return posed_.Get();
    if (!posed_) posed_ = MakeAsset<Mesh>();

    Geometry shape = posed_->TakeShape();
    // Each pose starts from the undeformed shape, so that deformations do not pile up.
    shape = sharedMesh->Shape();  // into the memory of the last pose
    const std::vector<Matrix4> matrices = BoneMatrices();
    const std::vector<Skin::Influences>& influences = sharedMesh->Skinning().influences;
    // A number outside the enum is brought into range: 9 counts as 4 and -1 as 1.
    const int count = quality == SkinQuality::Auto ? 4 : std::clamp(static_cast<int>(quality), 1, 4);
    for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
        Deform(shape.vertices[i], std::span(influences[i]).first(count), matrices);
    }
    posed_->SetShape(std::move(shape));
    return posed_.Get();
}

bool SkinnedMeshRenderer::PoseChanged() const {
    // Three slots for the renderer and two for each bone, so 7 with two bones.
    bool changed = posedFrom_.size() != 3 + 2 * bones.size();
    posedFrom_.resize(3 + 2 * bones.size());
    auto slot = posedFrom_.begin();
    // The exchange must run for every slot, even once a change is known, or the slots after it
    // would keep old values.
    const auto note = [&](std::uint64_t value) { changed |= std::exchange(*slot++, value) != value; };
    note(sharedMesh.Id().Packed());
    note(static_cast<std::uint64_t>(quality));
    note(Owner().PlacementVersion());
    for (const Ref<SceneObject>& bone : bones) {
        note(bone ? bone.Id().Packed() : 0);
        note(bone ? bone->PlacementVersion() : 0);
    }
    return changed;
}

std::vector<Matrix4> SkinnedMeshRenderer::BoneMatrices() const {
    const Matrix4 worldToLocal = Owner().WorldToLocal();
    std::vector<Matrix4> matrices = sharedMesh->Skinning().bindPoses;
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        // Read from the right: from the mesh to the bone's own space, to the world, to this
        // object's space. `Submit` adds this object's placement again. A bone past the end of
        // `bones` counts as missing.
        matrices[i] = i < bones.size() && bones[i] ? worldToLocal * bones[i]->LocalToWorld() * matrices[i] : Matrix4();
    }
    return matrices;
}

Ref<Mesh> CombineSkinned(const std::vector<Ref<Mesh>>& parts) {
    Geometry shape;
    Skin skin;
    for (const Ref<Mesh>& part : parts) {
        // Done for a null part too, so that sub-mesh numbers match part numbers: parts with 30
        // indices, none and 12 add the starts 30 and 30.
        if (&part != &parts.front()) shape.subMeshStarts.push_back(static_cast<std::uint32_t>(shape.indices.size()));
        if (!part) continue;
        AppendFirstSubMesh(shape, part->Shape());
        AppendSkin(skin, part->Skinning());
        // Keeps one entry for each vertex, so that the next part's influences line up with its
        // vertices.
        skin.influences.resize(shape.vertices.size());  // a part may have no skin
    }
    Ref<Mesh> combined = MakeAsset<Mesh>(std::move(shape));
    combined->SetSkin(std::move(skin));
    return combined;
}

}  // namespace engine
