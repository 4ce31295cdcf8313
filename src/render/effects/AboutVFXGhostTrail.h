#pragma once

#include <utility>
#include <vector>

#include "engine/animation/SkinnedMeshRenderer.h"

namespace orvane {

/// One afterimage.
struct AboutVFXGhostItem {
    AboutVFXGhostItem(engine::Ref<engine::Mesh> mesh, const engine::Matrix4& matrix,
                      engine::Ref<engine::Material> material)
        : Mesh(std::move(mesh)), Matrix(matrix), Mat(std::move(material)) {}

    engine::Ref<engine::Mesh> Mesh;
    engine::Matrix4 Matrix;
    engine::Ref<engine::Material> Mat;
    float Age = 0;       ///< in seconds
    float FadeLerp = 0;  ///< how far it has faded; above 1 it is gone
    float Alpha = 1;
};

/// Leaves fading afterimages of the skinned mesh on its object, while the object moves. Times are seconds of game time.
class AboutVFXGhostTrail final : public engine::Component {
public:
    /// No afterimage is made while there are this many.
    static constexpr std::size_t kMostGhosts = 256;

    template <class Field>
    static void ListFields(Field& field) {
        field("openGhostTrail", &AboutVFXGhostTrail::openGhostTrail);
        field("ghostMaterial", &AboutVFXGhostTrail::ghostMaterial);
        field("intervalTime", &AboutVFXGhostTrail::intervalTime);
        field("lifeTime", &AboutVFXGhostTrail::lifeTime);
        field("fadeTime", &AboutVFXGhostTrail::fadeTime);
    }

    /// Whether afterimages are made. Those that there are fade out either way.
    bool openGhostTrail = false;
    /// Each afterimage gets a copy, in which "_Opacity" falls from 1 to 0. Without it none is made.
    engine::Ref<engine::Material> ghostMaterial;
    float intervalTime = 0.2F;
    /// How long an afterimage stands before it fades.
    float lifeTime = 0.5F;
    /// Unless this is positive, it then goes at once.
    float fadeTime = 0.3F;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void LeaveGhost();
    void Fade(AboutVFXGhostItem& ghost) const;

    std::vector<AboutVFXGhostItem> ghostList_;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh_;
    engine::Matrix4 lastMatrix_{0};  ///< at first no object's, so that the first interval always counts as a move
    float updateTime_ = 0;
};

}  // namespace orvane
