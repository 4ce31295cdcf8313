#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/materials/Material.h"

namespace engine {

class Camera;
class Renderer;

/// A mesh that is drawn without a renderer, all of it with one material.
struct LooseMesh {
    Ref<Mesh> mesh;
    Ref<Material> material;
    Matrix4 localToWorld;
    int layer = 0;
    int sortingOrder = 0;

    Bounds WorldBounds() const { return mesh->LocalBounds().Transformed(localToWorld); }
};

/// Collects what one camera draws in one render.
class DrawList {
public:
    struct Item {
        Ref<Mesh> mesh;
        Ref<Material> material;
        Matrix4 localToWorld;
        Bounds worldBounds;
        int subMesh = 0;
        int subMeshCount = 1;
        int queue = 0;
        int sortingOrder = 0;
        int layer = 0;
        float distance = 0;
        std::uint64_t rank = 0;  ///< decides among items that nothing else tells apart
        bool receivesShadows = false;

        bool IsOpaque() const { return queue <= kLastOpaqueQueue; }
    };

    explicit DrawList(const Camera& camera);

    /// The camera that is drawn for, which particles and trails turn to.
    const Camera& Viewer() const { return camera_; }

    /// Adds a mesh with the renderer's materials, one for each sub-mesh; further materials draw the last one again.
    void Add(Mesh& mesh, const Matrix4& localToWorld);
    /// Adds one sub-mesh with any material. Those of one renderer that nothing else tells apart draw in this order.
    void Add(Mesh& mesh, int subMesh, Material& material, const Matrix4& localToWorld);
    /// Adds a sub-mesh of a static batch, which lies in world space and draws in its own order.
    void AddBatched(Mesh& joined, int subMesh, Material& material);

    /// Adds all that a renderer submits.
    void Collect(Renderer& renderer);
    void Collect(const LooseMesh& loose);

    /// Puts the items in drawing order, and joins neighbouring sub-meshes that one call can draw.
    const std::vector<Item>& Finish();

private:
    void Begin(const Bounds& worldBounds, int layer, int sortingOrder);

    const Camera& camera_;
    Matrix4 worldToCamera_;
    const Renderer* renderer_ = nullptr;
    Item shared_;  ///< what the items of the current renderer have in common
    std::vector<Item> items_;
};

}  // namespace engine
