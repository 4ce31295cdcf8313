#pragma once

#include <string_view>

#include "engine/core/objects/Component.h"
#include "engine/graphics/materials/Material.h"
#include "engine/widgets/Panel.h"

// Components that keep the effects below a softly clipping panel inside it. They stand on the panel's object; on any
// other they report an error and do nothing.

namespace orvane {

/// What the clippers share.
class ParticleClipper : public engine::Component {
public:
    /// The seconds between two runs of `Clip`, the first of which is in the first frame.
    static constexpr float ClipInterval = 0.5F;

    /// Sets "_Area" in the own material of each active mesh renderer and particle system of the hierarchy: the left,
    /// bottom, right and top of the clip region, in world units from the interface's root.
    void Clip();

private:
    void OnFirstFrame() override;
    virtual void Prepare(engine::Material& /*material*/) {}
    engine::Vector4 Area() const;

    engine::Ref<engine::Panel> targetPanel_;
};

/// For effects of any shader: it gives them the shader store's "Particles Additive Clip". While the store lacks that,
/// they keep their own and are not clipped.
class ParticleSystemClipperAdd final : public ParticleClipper {
public:
    /// The name in that shader's head.
    static constexpr std::string_view ShaderName = "Tarvek/Particles Additive Clip";

private:
    void Prepare(engine::Material& material) override;

    engine::Ref<engine::Shader> shader_;
};

/// For effects whose shaders heed "_Area" already.
class ParticleSystemClipperTwo final : public ParticleClipper {};

}  // namespace orvane
