#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box along its object's axes. It may have no depth. A ray that starts inside it does not hit it.
class BoxCollider final : public Collider {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("center", &BoxCollider::center);
        field("size", &BoxCollider::size);
    }

    Bounds LocalBounds() const override { return {center, glm::abs(size)}; }

    /// In the object's own space.
    Vector3 center;
    Vector3 size{1};

private:
    std::optional<Crossing> Cross(Vector3 from, Vector3 to) override;
};

}  // namespace engine
