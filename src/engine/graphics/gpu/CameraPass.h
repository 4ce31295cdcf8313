#pragma once

#include <span>
#include <string_view>

#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/DrawList.h"
#include "engine/graphics/gpu/Painter.h"

namespace engine {

class Light;
class Projector;

/// One render of one camera. Passes nest: a handler may render another camera.
class CameraPass {
public:
    /// From now on every frame wipes the screen and renders the running cameras.
    static void JoinFrameLoop();
    /// Has the cameras draw a mesh until the end of this frame.
    static void AddLoose(LooseMesh mesh);
    static Camera* CurrentCamera();

    /// Throws when the camera is rendering already.
    explicit CameraPass(Camera& camera, Shader* replacement = nullptr, std::string_view tag = {});
    CameraPass(const CameraPass&) = delete;
    CameraPass& operator=(const CameraPass&) = delete;
    ~CameraPass();

    void Run();

private:
    using Item = DrawList::Item;
    using Items = std::span<const Item>;

    static void RenderFrame();

    void Collect(DrawList& list);
    void Draw(Items items);
    void PrepareInputs(Items items);
    void Clear() const;
    void DrawItem(const Item& item);
    /// Null for a surface that the replacement leaves out.
    Shader* ShaderOf(const Item& item) const;
    void DrawSky() const;
    const Material* SkyMaterial() const;
    void Project(const Projector& projector, Items opaque);
    void ApplyImageEffects(const Canvas& canvas) const;

    Camera& camera_;
    Ref<Shader> replacement_;
    std::string_view tag_;
    CameraPass* outer_;
    PassInputs inputs_;
    Shading shading_ = Shading::PerPixel;
    const Light* shadowCaster_ = nullptr;
};

}  // namespace engine
