/*
 * Counts live graphics assets by walking all objects, and holds one running total of device work
 * that callers increase through a shared reference.
 */
#include "engine/graphics/Statistics.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/RenderTexture.h"

namespace engine {

GraphicsCounts GraphicsCounts::Live() {
    GraphicsCounts counts;
    Object::ForEachLive([&](Object& object) {
        const auto* target = dynamic_cast<RenderTexture*>(&object);
        if (target && target->IsBorrowed()) ++counts.borrowedTextures;
        // The tests are independent, not alternatives: a borrowed render texture raises both
        // `borrowedTextures` and `textures`.
        if (dynamic_cast<Texture*>(&object)) ++counts.textures;
        if (dynamic_cast<Shader*>(&object)) ++counts.shaders;
        if (dynamic_cast<Material*>(&object)) ++counts.materials;
        if (dynamic_cast<Mesh*>(&object)) ++counts.meshes;
    });
    return counts;
}

DeviceWork& DeviceWork::Total() {
    static DeviceWork total;
    return total;
}

}  // namespace engine
