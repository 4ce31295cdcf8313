/*
 * Books the call that shows the hierarchy before hiding it; one helper does both.
 */
#include "app/ticks/Delay.h"

#include "engine/core/objects/SceneObject.h"

namespace orvane {

void Delay::OnFirstFrame() {
    CallAfter(delayTime, [this] { SetHierarchyActive(true); });
    SetHierarchyActive(false);
}

void Delay::SetHierarchyActive(bool active) {
    // Inactive objects are included, or the later call would pass over those hidden here.
    for (engine::SceneObject* object : Owner().Hierarchy(engine::Inactive::Include)) {
        if (object->IsAlive()) object->SetActive(active);
    }
}

}  // namespace orvane
