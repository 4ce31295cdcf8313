#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/materials/Material.h"

namespace engine {

class Camera;
class DrawList;

/// For a component beside a renderer: a camera is about to draw it. It may render other cameras.
class BeforeDrawHandler {
public:
    virtual ~BeforeDrawHandler() = default;
    virtual void OnBeforeDraw(Camera& camera) = 0;
};

/// For a component beside a renderer: some camera has come to see it, or none does any more.
class VisibilityHandler {
public:
    virtual ~VisibilityHandler() = default;
    virtual void OnVisibility(bool visible) = 0;
};

/// The base of what cameras draw. While it runs, each camera whose mask holds its object's layer and whose view meets
/// `WorldBounds` sends `OnBeforeDraw` and then calls `Submit`. An override of `OnEnable` or `OnDisable` calls this
/// class's.
///
/// Opaque queues draw before transparent ones. Within each kind the order is by sorting order, then by render queue,
/// and then for transparent ones from far to near and in the order made.
class Renderer : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials);
        field("sortingOrder", &Renderer::sortingOrder);
        field("castShadows", &Renderer::castShadows);
        field("receiveShadows", &Renderer::receiveShadows);
    }

    /// Those that run, in no particular order.
    static const std::vector<Renderer*>& AllRunning();

    /// The materials as they are, one for each sub-mesh; other renderers may use the same.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    /// The first of them, or empty.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Material* material);

    /// The materials, each first replaced by a copy for this renderer alone, unless it is one already.
    const std::vector<Ref<Material>>& OwnMaterials();
    /// The first of them, or empty.
    Ref<Material> OwnMaterial();

    /// The box around what is drawn.
    virtual Bounds WorldBounds() const = 0;
    /// Adds what is drawn for the list's camera. It may rebuild meshes, but must not change the scene.
    virtual void Submit(DrawList& list) = 0;

    /// Whether a camera saw it in the last frame that was rendered.
    bool IsVisible() const { return visible_; }

    int sortingOrder = 0;
    /// Only opaque queues cast shadows.
    bool castShadows = true;
    bool receiveShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraPass;

    /// Tells the renderers whose visibility has changed with this frame's cameras.
    static void SettleVisibility();
    void SetVisible(bool visible);
    void MakeOwn(Ref<Material>& material);

    std::vector<Ref<Material>> materials_;
    std::vector<ObjectId> ownCopies_;
    std::size_t place_ = 0;  ///< in `AllRunning`
    bool seen_ = false;
    bool visible_ = false;
};

/// `OwnMaterial` of an object's first renderer; empty without one.
Ref<Material> OwnMaterialOf(const SceneObject& object);

}  // namespace engine
