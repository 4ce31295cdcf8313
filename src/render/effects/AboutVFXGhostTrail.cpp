/*
 * Keeps a list of baked meshes, each with its own matrix and material copy, and in each late frame
 * adds at most one, fades the old ones, erases those that are done and draws the rest.
 */
#include "render/effects/AboutVFXGhostTrail.h"

#include <cmath>

#include "engine/core/frame/Clock.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/Drawing.h"

namespace orvane {

using engine::Clock;

void AboutVFXGhostTrail::OnFirstFrame() {
    skinnedMesh_ = Owner().Get<engine::SkinnedMeshRenderer>();
}

void AboutVFXGhostTrail::OnLateFrame() {
    if (openGhostTrail && (updateTime_ += Clock::Delta()) >= intervalTime) {
        updateTime_ = 0;
        // The exchange stores the present matrix before LeaveGhost runs, which therefore finds the
        // ghost's place in `lastMatrix_`.
        if (std::exchange(lastMatrix_, Owner().LocalToWorld()) != Owner().LocalToWorld()) LeaveGhost();
    }

    for (AboutVFXGhostItem& ghost : ghostList_) Fade(ghost);
    std::erase_if(ghostList_, [](const AboutVFXGhostItem& ghost) { return ghost.FadeLerp > 1; });

    for (AboutVFXGhostItem& ghost : ghostList_) {
        ghost.Age += Clock::Delta();
        engine::Drawing::MeshThisFrame(*ghost.Mesh, ghost.Matrix, *ghost.Mat, Owner().Layer());
    }
}

void AboutVFXGhostTrail::LeaveGhost() {
    if (!skinnedMesh_ || !ghostMaterial || ghostList_.size() >= kMostGhosts) return;
    ghostList_.emplace_back(skinnedMesh_->Bake(), lastMatrix_, ghostMaterial->Copy());
}

void AboutVFXGhostTrail::Fade(AboutVFXGhostItem& ghost) const {
    if (ghost.Age <= lifeTime) return;
    // The infinite step lifts FadeLerp above 1, so OnLateFrame erases the ghost before drawing it
    // again.
    ghost.FadeLerp += fadeTime > 0 ? Clock::Delta() / fadeTime : INFINITY;
    ghost.Alpha = engine::Lerp(1.0F, 0.0F, ghost.FadeLerp);
    ghost.Mat->SetFloat("_Opacity", ghost.Alpha);
}

}  // namespace orvane
