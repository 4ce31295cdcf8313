#pragma once

#include "engine/core/objects/Component.h"

namespace orvane {

/// Hides its object and all below it on its first frame, and shows them all after `delayTime` seconds of game time.
class Delay : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("delayTime", &Delay::delayTime);
    }

    float delayTime = 1;

private:
    void OnFirstFrame() override;
    void SetHierarchyActive(bool active);
};

}  // namespace orvane
