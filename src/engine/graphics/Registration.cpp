/*
 * Registers the graphics component types and ties file extensions to the functions that read them.
 * A component or file kind added to the engine's graphics needs its entry here.
 */
#include "engine/graphics/Registration.h"

#include "engine/content/AssetKind.h"
#include "engine/core/objects/ComponentType.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/Lighting.h"
#include "engine/graphics/cameras/Projector.h"
#include "engine/graphics/model/Model.h"
#include "engine/graphics/video/VideoPlayer.h"

namespace engine {

void RegisterGraphics() {
    ComponentType::Register<Camera, Skybox, Light, Atmosphere, Projector, MeshHolder, MeshRenderer, VideoPlayer>();

    using enum AssetKind::Form;
    AssetKind::Register({".png", ".jpg", ".jpeg"}, Opaque, Texture::Read);
    AssetKind::Register({".shader"}, Opaque, Shader::Read);
    // The one kind here registered as `Json`; the others are `Opaque`, whatever their files
    // contain.
    AssetKind::Register({".material"}, Json, Material::Read);
    AssetKind::Register({".glb", ".gltf"}, Opaque, Model::Read);
    AssetKind::Register({".ogv"}, Opaque, VideoClip::Read);
}

}  // namespace engine
