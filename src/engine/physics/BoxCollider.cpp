#include "engine/physics/BoxCollider.h"

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletVectors.h"

namespace engine {

std::optional<Collider::Crossing> BoxCollider::Cross(Vector3 from, Vector3 to) {
    const Bounds box = LocalBounds();
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    if (!btRayAabb(ToBullet(from), ToBullet(to), ToBullet(box.Min()), ToBullet(box.Max()), fraction, normal)) {
        return std::nullopt;
    }
    // A segment that starts inside crosses no face on its way in.
    if (normal.isZero()) return std::nullopt;
    const Vector3 face = FromBullet(normal);
    return Crossing{fraction, glm::dot(face, to - from) > 0 ? -face : face};
}

}  // namespace engine
