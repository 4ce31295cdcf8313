#pragma once

#include <LinearMath/btVector3.h>

#include "engine/core/values/Math.h"

// For the colliders' source files only, so that Bullet stays out of every other header.

namespace engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

}  // namespace engine
