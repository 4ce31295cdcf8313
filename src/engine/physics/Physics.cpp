/*
 * Tries the running colliders in the chosen layers one by one and passes each hit to a visitor.
 * `Cast` keeps the best and `CastAll` sorts them all; both order by `ComesFirst`, so they agree on
 * the first hit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <utility>

#include "engine/core/objects/SceneObject.h"

namespace engine {
namespace {

bool ComesFirst(const RayHit& a, const RayHit& b) {
    // Serials break ties in distance, so the result does not hang on the shifting order of
    // `AllRunning`.
    return std::pair(a.distance, a.collider->Serial()) < std::pair(b.distance, b.collider->Serial());
}

template <class Visit>
void ForEachHit(Ray ray, float maxDistance, LayerMask layers, Visit visit) {
    ray.direction = Normalized(ray.direction);
    // `!(maxDistance > 0)` also turns away NaN, while infinity passes.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || ray.direction == Vector3() || !(maxDistance > 0)) return;
    for (Collider* collider : Collider::AllRunning()) {
        if (!InMask(layers, collider->Owner().Layer())) continue;
        if (std::optional<RayHit> hit = collider->Cast(ray, maxDistance)) visit(std::move(*hit));
    }
}

}  // namespace

std::optional<RayHit> Physics::Cast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    ForEachHit(ray, maxDistance, layers, [&](RayHit hit) {
        if (!nearest || ComesFirst(hit, *nearest)) nearest = std::move(hit);
    });
    return nearest;
}

std::vector<RayHit> Physics::CastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    ForEachHit(ray, maxDistance, layers, [&](RayHit hit) { hits.push_back(std::move(hit)); });
    std::ranges::sort(hits, ComesFirst);
    return hits;
}

}  // namespace engine
