/*
 * Opens colliders and ray casts to scripts, with the cast functions in a plain table named Physics
 * and their hits as read-only values.
 */
#include "bindings/Bindings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/script/binding/Binder.h"

namespace orvane {
namespace {

using namespace engine;

template <auto kCast>
auto WithDefaults(const Ray& ray, std::optional<float> maxDistance, std::optional<LayerMask> layers) {
    // Cast(ray) searches without a distance limit on all layers. To filter by layer alone, a
    // script passes nil for the distance: Cast(ray, nil, layers).
    return kCast(ray, maxDistance.value_or(Physics::kEndless), layers.value_or(kAllLayers));
}

}  // namespace

void BindPhysics(Binder& lua) {
    lua.Class<Collider>("Collider").Property("bounds", &Collider::WorldBounds);
    lua.Class<BoxCollider, Collider>("BoxCollider").Fields();
    lua.Class<MeshCollider, Collider>("MeshCollider").Fields();

    lua.Value<RayHit>("RayHit")
        .ReadOnly("collider", &RayHit::collider)
        .ReadOnly("point", &RayHit::point)
        .ReadOnly("normal", &RayHit::normal)
        .ReadOnly("distance", &RayHit::distance);

    lua.Table("Physics").Static<&WithDefaults<&Physics::Cast>>("Cast").Static<&WithDefaults<&Physics::CastAll>>(
        "CastAll");
}

}  // namespace orvane
