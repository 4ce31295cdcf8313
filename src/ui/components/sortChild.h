#pragma once

#include "engine/core/objects/Component.h"

namespace orvane {

/// A tool for laying content out: keeps the children on a grid on the ground, which starts one step from the origin.
class sortChild final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("distance", &sortChild::distance);
        field("row", &sortChild::row);
    }

    float distance = 2;
    /// How many stand in one line along x; at least 1.
    int row = 10;

private:
    void OnFrame() override;
};

}  // namespace orvane
