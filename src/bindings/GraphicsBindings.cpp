/*
 * Binds matrices, textures, materials, renderers, cameras, lighting and video for the scripts.
 * Textures and materials made by a script are created through MakeAsset, never as bare objects,
 * and can then be assigned to materials and renderers. Optional arguments get their defaults in
 * lambdas here. BindGraphics runs the groups in order, each base class being registered ahead of
 * the classes derived from it.
 */
#include <optional>

#include "bindings/Bindings.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/Gui.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/Lighting.h"
#include "engine/graphics/cameras/Projector.h"
#include "engine/graphics/model/Model.h"
#include "engine/graphics/video/VideoPlayer.h"
#include "engine/script/binding/Binder.h"

namespace orvane {
namespace {

using namespace engine;

void BindMatrix(Binder& lua) {
    // __mul is registered for two right-hand sides. A point is extended with w = 1 so that the
    // translation applies: a matrix that moves by (1, 0, 0) turns (2, 3, 4) into (3, 3, 4). The w
    // of the result is dropped without a division, so a projection matrix yields undivided
    // coordinates. In a * b, b acts on a point first. Inverse gives a usable result only if the
    // determinant is not 0, which rules out a scale of 0.
    lua.Value<Matrix4>("Matrix4")
        .Constructor<>()
        .Static<&Compose>("Compose")
        .Method("Inverse", [](const Matrix4& matrix) { return glm::inverse(matrix); })
        .Method("__mul", [](const Matrix4& a, const Matrix4& b) { return a * b; })
        .Method("__mul", [](const Matrix4& matrix, Vector3 point) { return Vector3(matrix * Vector4(point, 1)); })
        .Method("__eq", [](const Matrix4& a, const Matrix4& b) { return a == b; });

    // Adds to the SceneObject class that BindCore has opened; the property stands here because its
    // value is a Matrix4.
    lua.Class<SceneObject>("SceneObject").Property("localToWorld", &SceneObject::LocalToWorld);
}

void BindTextures(Binder& lua) {
    lua.Enum<TextureFilter>("TextureFilter");
    lua.Enum<TextureWrap>("TextureWrap");

    // A texture is made either blank, from a width and a height, or by Decode from an encoded
    // image. The bytes arrive as a string_view, which carries its length, so zero bytes within the
    // image do not cut it short. EncodePng works on the image that Pixels() returns.
    lua.Class<Texture>("Texture")
        .Constructor([](int width, int height) { return MakeAsset<Texture>(Image(width, height)); })
        .Static("Decode", [](std::string_view bytes) { return MakeAsset<Texture>(Image::Decode(bytes)); })
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Property("filter", &Texture::filter)
        .Property("wrap", &Texture::wrap)
        .Method<&Texture::PixelAt>("PixelAt")
        .Method<&Texture::SetPixel>("SetPixel")
        .Method("EncodePng", [](Texture& self) { return self.Pixels().EncodePng(); })
        .Method<&Texture::Unload>("Unload");

    lua.Class<RenderTexture, Texture>("RenderTexture")
        .Constructor([](int width, int height, std::optional<int> depthBits) {
            // Without `depthBits` the target is asked for with 0 bits of depth: a width and height
            // of 256 give {256, 256, 0}. A script that needs a depth buffer has to pass the number
            // itself.
            return MakeAsset<RenderTexture>(TargetFormat{width, height, depthBits.value_or(0)});
        });

    lua.Class<SystemFont>("SystemFont").Property("size", &SystemFont::Size);
}

void BindMaterials(Binder& lua) {
    lua.Class<Shader>("Shader")
        .Static<&Shader::BuiltIn>("BuiltIn")
        .StaticProperty("maximumDetail", &Shader::MaximumDetail, &Shader::SetMaximumDetail)
        .Property("fullName", &Shader::FullName)
        .Property("supported", &Shader::IsSupported);

    // The constructor takes the shader by reference, so a script needs one first, for instance
    // from Shader.BuiltIn or from the `shader` of another material. The getters and setters after
    // HasProperty come in pairs by value type; a new type needs both halves.
    lua.Class<Material>("Material")
        .Constructor([](Shader& shader) { return MakeAsset<Material>(shader); })
        .Property("shader", &Material::shader)
        .Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .Property("mainColor", &Material::MainColor, &Material::SetMainColor)
        .Method<&Material::Copy>("Copy")
        .Method<&Material::HasProperty>("HasProperty")
        .Method<&Material::GetFloat>("GetFloat")
        .Method<&Material::SetFloat>("SetFloat")
        .Method<&Material::GetVector>("GetVector")
        .Method<&Material::SetVector>("SetVector")
        .Method<&Material::GetColor>("GetColor")
        .Method<&Material::SetColor>("SetColor")
        .Method<&Material::GetMatrix>("GetMatrix")
        .Method<&Material::SetMatrix>("SetMatrix")
        .Method<&Material::GetTexture>("GetTexture")
        .Method<&Material::SetTexture>("SetTexture")
        .Method<&Material::TextureScale>("TextureScale")
        .Method<&Material::SetTextureScale>("SetTextureScale")
        .Method<&Material::TextureOffset>("TextureOffset")
        .Method<&Material::SetTextureOffset>("SetTextureOffset");
}

void BindRenderers(Binder& lua) {
    lua.Class<Mesh>("Mesh")
        .Static<&Mesh::Quad>("Quad")
        .Static<&Mesh::Cube>("Cube")
        .Static<&Mesh::Sphere>("Sphere")
        .Property("localBounds", &Mesh::LocalBounds);
    lua.Class<Model>("Model").Property("parts", &Model::Parts);

    // `sharedMaterial` has a setter and can be replaced; `ownMaterial` and `ownMaterials` have
    // getters alone, so scripts work on the materials these return and do not assign new ones.
    lua.Class<Renderer>("Renderer")
        .Fields()
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("ownMaterial", &Renderer::OwnMaterial)
        .Property("ownMaterials", &Renderer::OwnMaterials)
        .Property("worldBounds", &Renderer::WorldBounds)
        .Property("visible", &Renderer::IsVisible);
    lua.Class<MeshHolder>("MeshHolder").Fields();
    // AddTo is static, so it is called on the class and not on an existing renderer. The entries
    // of Renderer, such as its materials and bounds, are registered on the base.
    lua.Class<MeshRenderer, Renderer>("MeshRenderer").Static<&MeshRenderer::AddTo>("AddTo");
}

void BindCamera(Binder& lua) {
    lua.Enum<ClearMode>("ClearMode");
    lua.Enum<LightingPath>("LightingPath");

    // `main` is read from the class, the rest from one camera. `aspect` and `pixelViewport` have
    // setters of their own beside the plain fields. Viewport and screen positions each have a
    // conversion in both directions, and a script must not mix the two.
    lua.Class<Camera>("Camera")
        .Fields()
        .StaticProperty("main", &Camera::Main)
        .Property("aspect", &Camera::Aspect, &Camera::SetAspect)
        .Property("pixelViewport", &Camera::PixelViewport, &Camera::SetPixelViewport)
        .Method<&Camera::CopyFrom>("CopyFrom")
        .Method<&Camera::Render>("Render")
        .Method<&Camera::WorldToViewport>("WorldToViewport")
        .Method<&Camera::ViewportToWorld>("ViewportToWorld")
        .Method<&Camera::WorldToScreen>("WorldToScreen")
        .Method<&Camera::ScreenToWorld>("ScreenToWorld")
        .Method<&Camera::ScreenRay>("ScreenRay");
}

void BindSurroundings(Binder& lua) {
    lua.Class<Light>("Light").Fields();
    lua.Class<Atmosphere>("Atmosphere").Fields();
    lua.Class<Skybox>("Skybox").Fields();
    lua.Class<Projector>("Projector").Fields();

    // Quality has no object behind it; `level` can be assigned, while `levelNames` can only be
    // read.
    lua.Table("Quality")
        .StaticProperty("levelNames", &Quality::LevelNames)
        .StaticProperty("level", &Quality::Level, &Quality::SetLevel);
}

void BindVideo(Binder& lua) {
    // Registered by name with no entries of its own: scripts can hold a clip and pass it on, but
    // this class offers nothing to read from it.
    lua.Class<VideoClip>("VideoClip");
    lua.Class<VideoPlayer>("VideoPlayer")
        .Fields()
        .Property("playing", &VideoPlayer::IsPlaying)
        .Property("picture", &VideoPlayer::Picture)
        .Method<&VideoPlayer::Play>("Play")
        .Method<&VideoPlayer::Pause>("Pause")
        .Method<&VideoPlayer::Stop>("Stop");
}

}  // namespace

void BindGraphics(Binder& lua) {
    BindMatrix(lua);
    BindTextures(lua);
    BindMaterials(lua);
    BindRenderers(lua);
    BindCamera(lua);
    BindSurroundings(lua);
    BindVideo(lua);
}

}  // namespace orvane
