#pragma once

#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/Layers.h"
#include "engine/graphics/cameras/Frustum.h"
#include "engine/graphics/materials/Material.h"

namespace engine {

/// Throws a material along its object's forward axis: each opaque surface in its view is drawn once more with it, by
/// the cameras whose mask holds the projector's own layer. The shader's `worldToProjector` takes that view to 0..1 on
/// each axis.
class Projector final : public Component, public Lens {
public:
    template <class Field>
    static void ListFields(Field& field) {
        Lens::ListFields(field);
        field("aspect", &Projector::aspect);
        field("ignoreLayers", &Projector::ignoreLayers);
        field("material", &Projector::material);
    }

    static const std::vector<const Projector*>& AllRunning();

    Matrix4 WorldToClip() const;

    float aspect = 1;
    LayerMask ignoreLayers = 0;
    Ref<Material> material;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
