/*
 * Lists the running projectors in the order of enabling, without owning them, and builds each
 * one's world-to-clip matrix afresh from its owner's present position and rotation, so nothing
 * goes stale when the object moves.
 */
#include "engine/graphics/cameras/Projector.h"

#include "engine/core/objects/SceneObject.h"

namespace engine {
namespace {

std::vector<const Projector*>& Running() {
    static std::vector<const Projector*> projectors;
    return projectors;
}

}  // namespace

const std::vector<const Projector*>& Projector::AllRunning() {
    return Running();
}

Matrix4 Projector::WorldToClip() const {
    return ProjectionAt(aspect) * ViewFrom(Owner().Position(), Owner().Rotation());
}

void Projector::OnEnable() {
    Running().push_back(this);
}

void Projector::OnDisable() {
    std::erase(Running(), this);
}

}  // namespace engine
